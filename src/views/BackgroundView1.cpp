/*
 * Ties the gradient base to its look; nothing is drawn until makeGradation() runs.
 */
#include "views/BackgroundView1.h"

BackgroundView1::BackgroundView1(QWidget *parent)
    : views::GradientBackground(views::looks::backgroundView1, parent)
{
}
