/*
 * Sets an opaque grey with all three components at 70/255, about 0.27.
 */
#include "views/BackgroundView4.h"

BackgroundView4::BackgroundView4(QWidget *parent)
    : views::SolidBackground({double(70 / 255.0f), double(70 / 255.0f), double(70 / 255.0f), 1},
                             parent)
{
}
