#include "views/countView.h"

countView::countView(QWidget *parent) : QWidget(parent) { }
