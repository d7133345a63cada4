#include "capture/GlowShape.h"

#include "outline/OutlineDrawing.h"
#include "outline/makeBezierPath.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iterator>

namespace {

// Shape index -> outline, one row per shape index from 0. The last row, 43, breaks the
// ascending order of group 4.
constexpr OutlinePair shapeIndexTable[] = {
    {0, 0},  {0, 4},  {0, 6},  {1, 0},  {1, 1},  {1, 2},  {1, 4},  {1, 6},  {1, 8},
    {2, 0},  {2, 1},  {2, 2},  {2, 7},  {2, 8},  {2, 9},  {3, 4},  {3, 7},  {4, 0},
    {4, 1},  {4, 2},  {4, 3},  {4, 11}, {4, 13}, {4, 15}, {4, 17}, {4, 19}, {4, 22},
    {4, 24}, {4, 26}, {4, 28}, {4, 30}, {4, 34}, {4, 36}, {4, 37}, {4, 42}, {4, 43},
    {4, 44}, {4, 51}, {4, 55}, {4, 56}, {4, 59}, {4, 60}, {4, 67}, {4, 14},
};

// Glow pop-up item -> shape index: circle, triangle, rectangle, pentagon, hexagon, octagon,
// pie, star, head and shoulders, speech balloon, heart, diamond, plus, drop, push pin,
// four-pointed star.
constexpr qint64 glowShapeTable[] = {0, 3, 1, 4, 5, 6, 19, 18, 43, 22, 23, 24, 32, 33, 42, 41};

// Far above the largest glow the size checks accept (1024 with an outline of 256 a side).
constexpr double maxGlowSide = 4096;

QPainterPath outlinePath(qint64 shapeIndex, const QRectF &rect)
{
    const std::optional<OutlinePair> pair = outlineOfShapeIndex(shapeIndex);
    if (!pair)
        return {};
    return makeBezierPath().makePath(pair->group, pair->shape, rect);
}

bool isDrawableSide(double side)
{
    return std::isfinite(side) && side >= 1 && side <= maxGlowSide;
}

} // namespace

std::optional<OutlinePair> outlineOfShapeIndex(qint64 shapeIndex)
{
    if (shapeIndex < 0 || shapeIndex >= qint64(std::size(shapeIndexTable)))
        return std::nullopt;
    return shapeIndexTable[shapeIndex];
}

std::optional<qint64> shapeIndexOfGlow(qint64 glowIndex)
{
    if (glowIndex < 0 || glowIndex >= qint64(std::size(glowShapeTable)))
        return std::nullopt;
    return glowShapeTable[glowIndex];
}

Picture glowShapePicture(qint64 shapeIndex, QSizeF size, double lineWidth, const QColor &fill,
                         const QColor &stroke)
{
    if (!(size.width() >= 0 && size.height() >= 0 && lineWidth >= 0))
        return {};
    const QSizeF points(size.width() + 2 * lineWidth, size.height() + 2 * lineWidth);
    if (!isDrawableSide(points.width()) || !isDrawableSide(points.height()))
        return {};
    QImage image(int(points.width()), int(points.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);

    const QPainterPath path
        = outlinePath(shapeIndex, QRectF(lineWidth, lineWidth, size.width(), size.height()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing context is the bitmap itself, so the outline's units are its pixels.
    painter.setTransform(yUpToYDown(image.height()));
    painter.fillPath(path, fill);
    if (lineWidth != 0) {
        QPen pen(stroke, 2 * lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
        // The usual joins: a miter up to 10 line widths, counted from the inner corner (Qt
        // counts from the join point, in half that), a bevel beyond. Qt::MiterJoin would cut
        // a longer miter off at the limit instead, leaving spikes at the push pin's needle.
        pen.setMiterLimit(5);
        painter.strokePath(path, pen);
    }
    painter.end();
    return {image, points};
}

Picture shapeCutPicture(qint64 shapeIndex, QSizeF size, const Picture &picture)
{
    if (picture.isNull())
        return {};
    const QSizeF points = picture.size.isEmpty() ? QSizeF(picture.image.size()) : picture.size;
    QImage result = picture.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Qt's clip paths have hard edges; an antialiased coverage mask keeps the silhouette soft.
    QImage mask(result.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(yUpToYDown(points.height())
                             * QTransform::fromScale(result.width() / points.width(),
                                                     result.height() / points.height()));
        painter.fillPath(outlinePath(shapeIndex, QRectF(QPointF(0, 0), size)), Qt::black);
    }
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    painter.end();
    return {result, points};
}
