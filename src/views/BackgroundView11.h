#pragma once

#include <QWidget>

// A background filled with a linear colour gradient.
class BackgroundView11 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView11(QWidget *parent = nullptr);
};
