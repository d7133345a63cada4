/*
 * Passes four zeros; the zero alpha is what makes the background transparent.
 */
#include "views/BackgroundView3.h"

BackgroundView3::BackgroundView3(QWidget *parent) : views::SolidBackground({0, 0, 0, 0}, parent) { }
