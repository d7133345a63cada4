#include "views/BackgroundView5.h"

BackgroundView5::BackgroundView5(QWidget *parent) : QWidget(parent) { }
