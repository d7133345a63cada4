#pragma once

#include <QWidget>

// A background filled with a linear colour gradient.
class BackgroundView14 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView14(QWidget *parent = nullptr);
};
