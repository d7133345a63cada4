#pragma once

#include <QWidget>

// A background painted in one fixed colour.
class BackgroundView2 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView2(QWidget *parent = nullptr);
};
