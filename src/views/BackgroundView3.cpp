#include "views/BackgroundView3.h"

BackgroundView3::BackgroundView3(QWidget *parent) : QWidget(parent) { }
