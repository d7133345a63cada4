#pragma once

#include "views/GradientBackground.h"

// A light to dark green gradient from the top edge down.
class BackgroundView13 : public views::GradientBackground
{
    Q_OBJECT

public:
    explicit BackgroundView13(QWidget *parent = nullptr);
};
