#pragma once

#include <QColor>
#include <QWidget>

#include "toolkit/Color.h"

// The marker window's crosshair: a full-width and a full-height line through the centre.
class markView : public QWidget
{
    Q_OBJECT

public:
    explicit markView(QWidget *parent = nullptr);

    // Colour k of the Marker menu: 0 red (0.8, 0, 0, the start colour), 1 blue, 2 yellow,
    // 3 orange, 4 black; any other number keeps the colour. Redraws in every case.
    void setMarkerColor(qint64 colorNumber);
    Color markerColor() const { return color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Color color {0.8, 0, 0, 1};
};
