/*
 * Builds an opaque background whose only colour is blue at 26/255, about 0.1.
 */
#include "views/BackView1.h"

BackView1::BackView1(QWidget *parent)
    : views::SolidBackground({0, 0, double(26 / 255.0f), 1}, parent)
{
}
