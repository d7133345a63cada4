#pragma once

#include "views/GradientBackground.h"

// A pale blue gradient from the top edge down, 356 x 6500 points whatever its frame.
class BackgroundView14 : public views::GradientBackground
{
    Q_OBJECT

public:
    explicit BackgroundView14(QWidget *parent = nullptr);
};
