#include "views/BackgroundView10.h"

BackgroundView10::BackgroundView10(QWidget *parent) : QWidget(parent) { }

void BackgroundView10::refresh()
{
    update();
}
