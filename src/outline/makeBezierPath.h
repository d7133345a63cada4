#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QtGlobal>

class OutlineSink;

// The outline library: closed outlines laid into a rectangle by fractions of its width and
// height, addressed by a group and a shape number. The rectangle is in y-up coordinates
// (fraction 0 is its lower edge, 1 its upper edge); nothing is flipped here. The builder keeps
// no state: any instance serves any call.
class makeBezierPath
{
public:
    // Sends the outline of (group, shape) to the sink, command by command, followed by exactly
    // one close-path. A pair without an outline sends the close-path alone.
    void makePath(qint64 group, qint64 shape, const QRectF &rect, OutlineSink &sink) const;

    // The same outline as a new path in the rectangle's y-up coordinates, non-zero winding.
    QPainterPath makePath(qint64 group, qint64 shape, const QRectF &rect) const;
};
