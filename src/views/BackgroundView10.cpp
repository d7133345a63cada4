/*
 * Supplies the look and, once a first build has run, rebuilds the gradient at each resize.
 */
#include "views/BackgroundView10.h"

#include <QResizeEvent>

BackgroundView10::BackgroundView10(QWidget *parent)
    : views::GradientBackground(views::looks::backgroundView10, parent)
{
}

void BackgroundView10::resizeEvent(QResizeEvent *event)
{
    views::GradientBackground::resizeEvent(event);
    // Resizes before the first build are ignored, leaving that build to awakeFromNib() or
    // refresh().
    if (hasBeenBuilt())
        makeGradation();
}
