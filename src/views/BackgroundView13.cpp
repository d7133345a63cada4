#include "views/BackgroundView13.h"

BackgroundView13::BackgroundView13(QWidget *parent) : QWidget(parent) { }
