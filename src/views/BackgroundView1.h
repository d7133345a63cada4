#pragma once

#include "views/GradientBackground.h"

// A blue gradient running upward, leaning 12 degrees to the right.
class BackgroundView1 : public views::GradientBackground
{
    Q_OBJECT

public:
    explicit BackgroundView1(QWidget *parent = nullptr);
};
