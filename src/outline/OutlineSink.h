#pragma once

#include <QPointF>

// Receives the commands of one outline, in order, in the placing rectangle's coordinates
// (y grows upwards). Every command is delivered as sent, zero-length segments included.
class OutlineSink
{
public:
    virtual ~OutlineSink() = default;

    // Begins a new sub-path at the point; the sub-path before it stays open.
    virtual void moveTo(QPointF point) = 0;
    virtual void lineTo(QPointF point) = 0;
    virtual void curveTo(QPointF end, QPointF control1, QPointF control2) = 0;
    // A circular arc from startAngle to endAngle, in degrees counted counter-clockwise from the
    // positive x axis; clockwise arcs run through decreasing angles (0 to 0.1 clockwise sweeps
    // 359.9 degrees). Joined to the current point by a line while a sub-path is open; otherwise
    // it begins a new sub-path at its own start point.
    virtual void arc(QPointF centre, double radius, double startAngle, double endAngle,
                     bool clockwise)
        = 0;
    // Joins the current point to the first point of the last sub-path and ends it.
    virtual void closePath() = 0;
};
