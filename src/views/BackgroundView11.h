#pragma once

#include "views/GradientBackground.h"

// An orange to yellow gradient from left to right, 230 points wide.
class BackgroundView11 : public views::GradientBackground
{
    Q_OBJECT

public:
    explicit BackgroundView11(QWidget *parent = nullptr);
};
