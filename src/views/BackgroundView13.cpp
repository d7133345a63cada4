/*
 * Picks a look with both sides open, so each rebuild fits the frame.
 */
#include "views/BackgroundView13.h"

BackgroundView13::BackgroundView13(QWidget *parent)
    : views::GradientBackground(views::looks::backgroundView13, parent)
{
}
