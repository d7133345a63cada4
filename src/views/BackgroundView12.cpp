/*
 * Picks a look whose width is fixed while its height follows the frame.
 */
#include "views/BackgroundView12.h"

BackgroundView12::BackgroundView12(QWidget *parent)
    : views::GradientBackground(views::looks::backgroundView12, parent)
{
}
