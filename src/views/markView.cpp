#include "views/markView.h"

markView::markView(QWidget *parent) : QWidget(parent) { }
