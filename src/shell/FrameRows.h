#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QWidget;

// A window frame as the Windows table stores it: four rows a window, each value the
// single-precision decimal text of one frame value.
namespace shell {

struct FrameRow
{
    QString field; // "Width0", "Height0", "Left0", "Top0" for window 0
    QString value;
};

// The rows of window number n in writing order: width, height, origin x and origin y. The frame
// is in the model's coordinates (origin at the bottom left), so "Top" holds the y of the
// window's bottom edge.
QList<FrameRow> frameRows(const QRectF &frame, int windowNumber);

// A window's frame in the model's coordinates: its client area, the kind the stored-state
// start-up puts back, so decorations never add up. An empty frame when there is no window.
QRectF modelFrame(const QWidget *window);

} // namespace shell
