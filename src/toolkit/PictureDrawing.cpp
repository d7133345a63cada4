/*
 * Converts rectangles from points to pixels and paints pictures through them. toPixelRect does the
 * conversion with the scale from pixelsPerPoint, and drawPicture does the painting that
 * drawPictureAt and copyRect build on. Null pictures and non-finite rectangles are turned away
 * before a painter is opened. New pixels come from blankPicture, which clears them to transparent.
 */
#include "toolkit/PictureDrawing.h"

#include "toolkit/PictureLimits.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

bool isFinite(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

bool isWholePixels(const QRectF &rect)
{
    return rect.x() == std::floor(rect.x()) && rect.y() == std::floor(rect.y())
        && rect.width() == std::floor(rect.width()) && rect.height() == std::floor(rect.height());
}

} // namespace

QPointF pixelsPerPoint(const Picture &picture)
{
    const double w = picture.size.width();
    const double h = picture.size.height();
    return {w > 0 ? picture.image.width() / w : 1.0, h > 0 ? picture.image.height() / h : 1.0};
}

QRectF toPixelRect(const Picture &picture, const QRectF &bottomLeft)
{
    const QPointF density = pixelsPerPoint(picture);
    // The flip needs the rectangle's upper edge: in a picture 100 points high, y 10 and height 20
    // leave 70 points above it, which at 2 pixels a point is row 140.
    const double top = picture.size.height() - bottomLeft.y() - bottomLeft.height();
    return {bottomLeft.x() * density.x(), top * density.y(), bottomLeft.width() * density.x(),
            bottomLeft.height() * density.y()};
}

Picture blankPicture(QSizeF points, QPointF density)
{
    const double w = points.width() * density.x();
    const double h = points.height() * density.y();
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1)
        return {};
    // One above the limit keeps the conversion to int in range for huge sizes, yet is still
    // refused and logged by allocatePixels. Fractions are cut: 10.5 points at density 1 get 10
    // pixels.
    const double limit = double(kMaxPictureSide) + 1;
    QImage image = allocatePixels(QSize(int(std::min(w, limit)), int(std::min(h, limit))));
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    return {image, points};
}

void drawPicture(Picture &target, const Picture &source, const QRectF &rect,
                 QPainter::CompositionMode mode, Interpolation interpolation)
{
    if (target.isNull() || source.isNull() || !isFinite(rect))
        return;
    const QRectF destination = toPixelRect(target, rect);
    if (!isFinite(destination) || destination.width() <= 0 || destination.height() <= 0)
        return;
    // Only the visible part is handed to the painter, so far-off rectangles never reach its
    // fixed-point coordinates.
    const QRectF visible = destination.intersected(QRectF(target.image.rect()));
    if (visible.isEmpty())
        return;
    // Source pixels per target pixel. A source 200 wide drawn 100 wide at x -50 has sx 2, so the
    // visible 50 columns read source columns 100 to 200.
    const double sx = source.image.width() / destination.width();
    const double sy = source.image.height() / destination.height();
    const QRectF from((visible.x() - destination.x()) * sx, (visible.y() - destination.y()) * sy,
                      visible.width() * sx, visible.height() * sy);

    QPainter painter(&target.image);
    painter.setCompositionMode(mode);
    const bool scaled = destination.size() != QSizeF(source.image.size());
    if (interpolation == Interpolation::High && scaled) {
        // Scaling beforehand needs the whole destination in view, on whole pixels and within the
        // limits; otherwise the painter scales just the visible part.
        if (visible == destination && isWholePixels(destination)
            && pixelsWithinLimits(destination.size().toSize())) {
            // Area-averaging scale for reductions, bilinear for enlargements.
            const QImage resized = source.image.scaled(
                destination.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(destination.topLeft(), resized);
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawImage(visible, source.image, from);
}

void drawPictureAt(Picture &target, const Picture &source, QPointF point)
{
    drawPicture(target, source, QRectF(point, source.size));
}

void clearRect(Picture &target, const QRectF &rect)
{
    if (target.isNull() || !isFinite(rect))
        return;
    const QRectF pixels = toPixelRect(target, rect).intersected(QRectF(target.image.rect()));
    if (pixels.isEmpty())
        return;
    QPainter painter(&target.image);
    // Source mode overwrites; painting transparent source-over would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(pixels, Qt::transparent);
}

Picture copyRect(const Picture &source, const QRectF &rect)
{
    if (source.isNull() || !isFinite(rect))
        return {};
    Picture result = blankPicture(rect.size(), pixelsPerPoint(source));
    if (result.isNull())
        return {};
    // Shifting the source by minus the rectangle's origin brings that corner to (0, 0): for a
    // rectangle at (30, 10) the source is drawn at (-30, -10), and the result's edges crop it.
    drawPicture(result, source, QRectF(QPointF(-rect.x(), -rect.y()), source.size));
    return result;
}

} // namespace toolkit
