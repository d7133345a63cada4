/*
 * Repeats BackgroundView4's 70/255 grey in its own code, so change both together.
 */
#include "views/BackgroundView5.h"

BackgroundView5::BackgroundView5(QWidget *parent)
    : views::SolidBackground({double(70 / 255.0f), double(70 / 255.0f), double(70 / 255.0f), 1},
                             parent)
{
}
