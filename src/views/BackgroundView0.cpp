#include "views/BackgroundView0.h"

BackgroundView0::BackgroundView0(QWidget *parent) : QWidget(parent) { }
