/*
 * Gives the base a look with fixed width, so only the height follows the frame.
 */
#include "views/BackgroundView11.h"

BackgroundView11::BackgroundView11(QWidget *parent)
    : views::GradientBackground(views::looks::backgroundView11, parent)
{
}
