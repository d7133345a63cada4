#include "views/BackgroundView1.h"

BackgroundView1::BackgroundView1(QWidget *parent) : QWidget(parent) { }
