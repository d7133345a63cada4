#pragma once

#include "views/GradientBackground.h"

// A grey gradient from the top edge down through black, 6400 points wide.
class BackgroundView12 : public views::GradientBackground
{
    Q_OBJECT

public:
    explicit BackgroundView12(QWidget *parent = nullptr);
};
