#pragma once

#include <QWidget>

// The countdown badge: shows the seconds left; a click cancels the countdown.
class countView : public QWidget
{
    Q_OBJECT

public:
    explicit countView(QWidget *parent = nullptr);
};
