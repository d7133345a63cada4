#pragma once

#include "views/SolidBackground.h"

// A very dark blue background.
class BackView1 : public views::SolidBackground
{
    Q_OBJECT

public:
    explicit BackView1(QWidget *parent = nullptr);
};
