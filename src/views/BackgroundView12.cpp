#include "views/BackgroundView12.h"

BackgroundView12::BackgroundView12(QWidget *parent) : QWidget(parent) { }
