#include "views/dropView.h"

dropView::dropView(QWidget *parent) : QWidget(parent) { }
