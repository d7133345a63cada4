#pragma once

#include <QWidget>

// The drop area: shows the drop picture and accepts dragged files without acting on them.
class dropView : public QWidget
{
    Q_OBJECT

public:
    explicit dropView(QWidget *parent = nullptr);
};
