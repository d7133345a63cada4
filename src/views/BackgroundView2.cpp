#include "views/BackgroundView2.h"

BackgroundView2::BackgroundView2(QWidget *parent) : QWidget(parent) { }
