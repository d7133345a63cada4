#pragma once

#include <QWidget>

// A background filled with a linear colour gradient.
class BackgroundView1 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView1(QWidget *parent = nullptr);
};
