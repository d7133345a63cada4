#pragma once

#include "views/GradientBackground.h"

// The main window's background: a dark blue gradient from left to right. The controller
// rebuilds it with refresh() whenever the window's size changes; it also follows its own
// frame once built, since the window's resize can reach the controller before the layout has
// given this view its new size.
class BackgroundView10 : public views::GradientBackground
{
    Q_OBJECT

public:
    explicit BackgroundView10(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
