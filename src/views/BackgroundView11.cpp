#include "views/BackgroundView11.h"

BackgroundView11::BackgroundView11(QWidget *parent) : QWidget(parent) { }
