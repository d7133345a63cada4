#include "outline/PainterPathSink.h"

#include <cmath>

namespace {

// The angle swept from start to end in the arc's direction, in [0, 360) degrees; negative for
// clockwise arcs.
double sweepOf(double startAngle, double endAngle, bool clockwise)
{
    double turn = std::fmod(clockwise ? startAngle - endAngle : endAngle - startAngle, 360.0);
    if (turn < 0)
        turn += 360.0;
    return clockwise ? -turn : turn;
}

} // namespace

PainterPathSink::PainterPathSink()
{
    m_path.setFillRule(Qt::WindingFill);
}

void PainterPathSink::moveTo(QPointF point)
{
    m_path.moveTo(point);
    m_subPathOpen = true;
}

void PainterPathSink::lineTo(QPointF point)
{
    m_path.lineTo(point);
    m_subPathOpen = true;
}

void PainterPathSink::curveTo(QPointF end, QPointF control1, QPointF control2)
{
    m_path.cubicTo(control1, control2, end);
    m_subPathOpen = true;
}

void PainterPathSink::arc(QPointF centre, double radius, double startAngle, double endAngle,
                          bool clockwise)
{
    // Qt measures arc angles for y-down surfaces; in these y-up coordinates an angle a of the
    // outline is Qt's angle -a, and a counter-clockwise sweep is a negative one for Qt.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double qtStart = -startAngle;
    const double qtSweep = -sweepOf(startAngle, endAngle, clockwise);
    // Without an open sub-path Qt would draw a line from its hidden current point at (0, 0).
    if (!m_subPathOpen)
        m_path.arcMoveTo(box, qtStart);
    m_path.arcTo(box, qtStart, qtSweep);
    m_subPathOpen = true;
}

void PainterPathSink::closePath()
{
    m_path.closeSubpath();
    m_subPathOpen = false;
}
