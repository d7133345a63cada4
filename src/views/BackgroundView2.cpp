/*
 * Sets an opaque colour from single-precision components widened to double.
 */
#include "views/BackgroundView2.h"

BackgroundView2::BackgroundView2(QWidget *parent)
    : views::SolidBackground({double(0.35f), double(0.36f), double(0.37f), 1}, parent)
{
}
