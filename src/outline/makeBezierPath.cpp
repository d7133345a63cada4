#include "outline/makeBezierPath.h"

#include "outline/OutlineSteps.h"
#include "outline/PainterPathSink.h"

#include <cmath>
#include <cstdint>

namespace {

using outline::Op;
using outline::Step;

// The placing rectangle, unnormalized: a negative width or height mirrors the outline.
struct Frame
{
    double x, y, w, h;

    QPointF at(double fx, double fy) const { return {x + w * fx, y + h * fy}; }
    // Half the smaller side, compared as the halves themselves.
    double radius() const { return h * 0.5 > w * 0.5 ? w * 0.5 : h * 0.5; }
};

void sendSteps(std::span<const Step> steps, const Frame &frame, OutlineSink &sink)
{
    for (const Step &step : steps) {
        const double *v = step.v;
        switch (step.op) {
        case Op::Move:
            sink.moveTo(frame.at(v[0], v[1]));
            break;
        case Op::Line:
            sink.lineTo(frame.at(v[0], v[1]));
            break;
        case Op::Curve:
            sink.curveTo(frame.at(v[0], v[1]), frame.at(v[2], v[3]), frame.at(v[4], v[5]));
            break;
        case Op::ArcClockwise:
        case Op::ArcCounterClockwise:
            sink.arc(frame.at(v[0], v[1]), frame.radius(), v[2], v[3], step.op == Op::ArcClockwise);
            break;
        }
    }
}

// A regular polygon with its first vertex at the top centre, the others following clockwise
// on the ellipse inscribed in the rectangle. The angles and the vertices are rounded to single
// precision at fixed steps, so the vertices are reproducible to the last bit.
void sendRegularPolygon(int vertexCount, const Frame &frame, OutlineSink &sink)
{
    const float step = float(6.283185307179586 / double(vertexCount));
    const double cx = frame.x + frame.w * 0.5;
    const double by = frame.y - frame.h * 0.5;
    for (std::int32_t i = 0; i < vertexCount; ++i) {
        const float a = float(double(float(i) * step) - 1.5707963267948966);
        const float px = float((frame.w * 0.5) * std::cos(double(a)) + cx);
        const float py = float(frame.h * (1 - 0.5 * std::sin(double(a))) + by);
        const QPointF vertex {double(px), double(py)};
        if (i == 0)
            sink.moveTo(vertex);
        else
            sink.lineTo(vertex);
    }
}

// The five-pointed star drawn as one self-crossing line from the top centre, each point
// 144 degrees on from the one before; the offsets from the centre are single precision.
void sendPentagram(const Frame &frame, OutlineSink &sink)
{
    const double cx = frame.x + frame.w * 0.5;
    const double cy = frame.y + frame.h * 0.5;
    const double rx = frame.w * 0.5;
    const double ry = frame.h * 0.5;
    const double step = 2.5132741228718345; // 4 pi / 5
    sink.moveTo(QPointF(cx, ry + cy));
    for (int i = 1; i <= 4; ++i) {
        const double a = i * step;
        const float dx = float(rx * std::sin(a));
        const float dy = float(ry * std::cos(a));
        sink.lineTo(QPointF(double(dx) + cx, double(dy) + cy));
    }
}

std::span<const outline::FixedOutline> fixedOutlinesOf(qint64 group)
{
    switch (group) {
    case 0:
        return outline::circleAndRectangleOutlines();
    case 2:
        return outline::arrowOutlines();
    case 3:
        return outline::markOutlines();
    case 4:
        return outline::symbolOutlines();
    default:
        return {};
    }
}

void sendOutline(qint64 group, qint64 shape, const Frame &frame, OutlineSink &sink)
{
    // Vertex counts of group 1; there is no four-vertex polygon (the rectangle is in group 0).
    static constexpr int polygonVertices[] = {3, 5, 6, 7, 8, 9, 10, 11, 12};
    if (group == 1) {
        if (shape >= 0 && shape < qint64(std::size(polygonVertices)))
            sendRegularPolygon(polygonVertices[shape], frame, sink);
        return;
    }
    if (group == 4 && shape == 0) {
        sendPentagram(frame, sink);
        return;
    }
    for (const outline::FixedOutline &fixed : fixedOutlinesOf(group)) {
        if (fixed.shape == shape) {
            sendSteps(fixed.steps, frame, sink);
            return;
        }
    }
}

} // namespace

void makeBezierPath::makePath(qint64 group, qint64 shape, const QRectF &rect,
                              OutlineSink &sink) const
{
    const Frame frame {rect.x(), rect.y(), rect.width(), rect.height()};
    sendOutline(group, shape, frame, sink);
    sink.closePath();
}

QPainterPath makeBezierPath::makePath(qint64 group, qint64 shape, const QRectF &rect) const
{
    PainterPathSink sink;
    makePath(group, shape, rect, sink);
    return sink.path();
}
