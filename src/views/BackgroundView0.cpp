/*
 * Hands SolidBackground zero for each colour component and 1 for alpha.
 */
#include "views/BackgroundView0.h"

BackgroundView0::BackgroundView0(QWidget *parent) : views::SolidBackground({0, 0, 0, 1}, parent) { }
