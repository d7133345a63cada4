#pragma once

#include <QWidget>

// A background filled with a linear colour gradient.
class BackgroundView13 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView13(QWidget *parent = nullptr);
};
