#pragma once

#include "views/SolidBackground.h"

// A dark grey background with a faint blue cast.
class BackgroundView2 : public views::SolidBackground
{
    Q_OBJECT

public:
    explicit BackgroundView2(QWidget *parent = nullptr);
};
