#pragma once

#include <QWidget>

// The main window's background, filled with a linear colour gradient; the controller rebuilds
// it with refresh() whenever the window's size changes.
class BackgroundView10 : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundView10(QWidget *parent = nullptr);

    void refresh();
};
