/*
 * Declares a widget that adds only its own constructor to SolidBackground.
 */
#pragma once

#include "views/SolidBackground.h"

// A black background.
class BackgroundView0 : public views::SolidBackground
{
    Q_OBJECT

public:
    explicit BackgroundView0(QWidget *parent = nullptr);
};
