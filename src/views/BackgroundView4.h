#pragma once

#include "views/SolidBackground.h"

// A dark grey background.
class BackgroundView4 : public views::SolidBackground
{
    Q_OBJECT

public:
    explicit BackgroundView4(QWidget *parent = nullptr);
};
