#pragma once

#include "outline/OutlineSink.h"

#include <QPainterPath>

// Builds a QPainterPath from an outline, in the outline's own y-up coordinates, filled with the
// non-zero winding rule. Flip it to a y-down surface only when drawing (OutlineDrawing.h).
class PainterPathSink : public OutlineSink
{
public:
    PainterPathSink();

    void moveTo(QPointF point) override;
    void lineTo(QPointF point) override;
    void curveTo(QPointF end, QPointF control1, QPointF control2) override;
    void arc(QPointF centre, double radius, double startAngle, double endAngle,
             bool clockwise) override;
    void closePath() override;

    const QPainterPath &path() const { return m_path; }

private:
    QPainterPath m_path;
    bool m_subPathOpen = false;
};
