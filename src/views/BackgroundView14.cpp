#include "views/BackgroundView14.h"

BackgroundView14::BackgroundView14(QWidget *parent) : QWidget(parent) { }
