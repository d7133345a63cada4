#pragma once

#include <QWidget>

// The main window's preview pane: shows one picture, centred and unscaled.
class displayView : public QWidget
{
    Q_OBJECT

public:
    explicit displayView(QWidget *parent = nullptr);
};
