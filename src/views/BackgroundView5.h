#pragma once

#include "views/SolidBackground.h"

// A dark grey background, the same as BackgroundView4.
class BackgroundView5 : public views::SolidBackground
{
    Q_OBJECT

public:
    explicit BackgroundView5(QWidget *parent = nullptr);
};
