#include "views/displayView.h"

displayView::displayView(QWidget *parent) : QWidget(parent) { }
