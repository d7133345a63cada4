#include "views/BackView1.h"

BackView1::BackView1(QWidget *parent) : QWidget(parent) { }
