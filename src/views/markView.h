#pragma once

#include <QWidget>

// The marker window's crosshair.
class markView : public QWidget
{
    Q_OBJECT

public:
    explicit markView(QWidget *parent = nullptr);
};
