#pragma once

#include "views/SolidBackground.h"

// A fully transparent background: it clears what lies under it.
class BackgroundView3 : public views::SolidBackground
{
    Q_OBJECT

public:
    explicit BackgroundView3(QWidget *parent = nullptr);
};
