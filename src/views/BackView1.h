#pragma once

#include <QWidget>

// A background painted in one fixed very dark blue.
class BackView1 : public QWidget
{
    Q_OBJECT

public:
    explicit BackView1(QWidget *parent = nullptr);
};
