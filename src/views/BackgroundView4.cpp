#include "views/BackgroundView4.h"

BackgroundView4::BackgroundView4(QWidget *parent) : QWidget(parent) { }
