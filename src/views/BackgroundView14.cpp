/*
 * Picks a look with both sides fixed, so rebuilding after a resize changes nothing.
 */
#include "views/BackgroundView14.h"

BackgroundView14::BackgroundView14(QWidget *parent)
    : views::GradientBackground(views::looks::backgroundView14, parent)
{
}
