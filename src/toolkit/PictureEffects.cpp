/*
 * Composes pictures out of existing ones, mostly by asking blankPicture for a transparent result
 * and drawing into it with drawPicture or a QPainter; drawWatermark instead changes the picture it
 * is given. The overlay functions work out a point and share overlayBasePart. rotatedPicture and
 * scaledFlip first try to carry the pixels over unblended through copyPixels and resample only
 * when that is not possible. Where a result cannot be made, a null picture comes back.
 */
#include "toolkit/PictureEffects.h"

#include "platform/Log.h"
#include "toolkit/ImageReader.h"
#include "toolkit/ImageWriter.h"
#include "toolkit/OuterShadow.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/PictureOps.h"
#include "toolkit/TextPictures.h"

#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace toolkit {

namespace {

QRectF wholeRect(const Picture &picture)
{
    return QRectF(QPointF(0, 0), picture.size);
}

// A size whose sides lie within rounding noise of whole numbers gets those numbers, so a
// quarter turn of 40 x 20 is 20 x 40 and not 19.999... x 40.
double snapped(double value)
{
    // blankPicture cuts sizes down to whole pixels, so 19.9999999999 left as it is would cost a
    // column at density 1.
    const double whole = std::round(value);
    return std::abs(value - whole) < 1e-9 ? whole : value;
}

// Draws the part of the overlay the size of the base at the point.
Picture overlayBasePart(const Picture &target, const Picture &base, const Picture &overlay,
                        QPointF point)
{
    Picture result = target;
    drawPicture(result, base, wholeRect(base));
    if (!overlay.isNull() && !base.isNull()) {
        // A base of 100 x 50 takes the lower left 100 x 50 of a larger overlay; a smaller overlay
        // is padded with transparent pixels that let the base show through.
        const Picture part = copyRect(overlay, wholeRect(base));
        drawPictureAt(result, part, point);
    }
    return result;
}

// The picture turned by a whole number of quarter turns (counter-clockwise in the model, so
// clockwise in rows that run downward), or nothing for any other angle. Such turns and the
// mirrors move whole pixels: they are copied, not resampled, so no pixel blends with its
// neighbour and no edge repeats.
std::optional<QImage> quarterTurned(const QImage &image, float angle)
{
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below, while 450 becomes 90.
    double rest = std::fmod(double(angle), 360.0);
    if (rest < 0)
        rest += 360;
    if (rest == 0)
        return image;
    if (rest == 180)
        return image.mirrored(true, true);
    // Positive angles of QTransform turn an image clockwise, hence the swapped sign: 90 in the
    // model is -90 here.
    if (rest == 90 || rest == 270)
        return image.transformed(QTransform().rotate(rest == 90 ? -90 : 90));
    return {};
}

// Puts the pixels into the result unchanged, when they have its pixel size.
bool copyPixels(Picture &result, const QImage &pixels)
{
    // Rounding can leave the result a pixel off the turned or mirrored image; false then sends the
    // caller on to resampling.
    if (pixels.size() != result.image.size())
        return false;
    QPainter painter(&result.image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), pixels);
    return true;
}

} // namespace

Picture borderPicture(const Picture &picture, double xBorder, double yBorder, const QColor &color)
{
    if (picture.isNull()) {
        qCWarning(platform::lcToolkit).noquote() << QStringLiteral("Invalid Image");
        return {};
    }
    // A 100 x 50 picture with borders 10 and 5 gives 120 x 60, the picture at (10, 5). Negative
    // borders crop instead, as drawPicture cuts off what falls outside.
    Picture result = blankPicture(
        QSizeF(picture.size.width() + 2 * xBorder, picture.size.height() + 2 * yBorder),
        pixelsPerPoint(picture));
    if (result.isNull())
        return {};
    result.image.fill(color);
    drawPicture(result, picture, QRectF(QPointF(xBorder, yBorder), picture.size),
                QPainter::CompositionMode_Source, Interpolation::High);
    return result;
}

bool drawWatermark(Picture &picture, const QString &text, QPointF margins, const QColor &color,
                   const QFont &font, qint64 corner)
{
    if (corner < 1 || corner > 4) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("Watermark corner %1 is not 1 to 4").arg(corner);
        return false;
    }
    const QSizeF textSize = measureText(text, font);
    const bool left = corner == 1 || corner == 3;
    const bool top = corner == 1 || corner == 2;
    // y runs upward, so a top corner subtracts from the height: text of 50 x 20 in a 200 x 100
    // picture with margins 10 and 5 sits at (140, 75) for corner 2.
    const QPointF point(left ? margins.x() : picture.size.width() - textSize.width() - margins.x(),
                        top ? picture.size.height() - textSize.height() - margins.y()
                            : margins.y());
    drawTextAt(picture, text, font, color, point);
    return !picture.isNull();
}

Picture cropInto(const Picture &picture, const QRectF &rect, QSizeF size)
{
    const Picture part = copyRect(picture, rect);
    if (part.isNull())
        return {};
    // At one pixel a point, a 50 x 50 part on a size of 80 x 40 keeps its lower 40 rows and gains
    // 30 transparent columns on the right.
    Picture result = blankPicture(size, pixelsPerPoint(picture));
    drawPictureAt(result, part, QPointF(0, 0));
    return result;
}

Picture rotatedPicture(const Picture &picture, float angle)
{
    if (picture.isNull() || !std::isfinite(angle))
        return {};
    const double w = picture.size.width();
    const double h = picture.size.height();
    QTransform turn;
    turn.rotate(double(angle));
    // The direction of the turn does not change the size of the bounding box, so the sign needs no
    // care here. At 45 degrees, 40 x 20 needs about 42.43 x 42.43.
    const QRectF box = angle == 0 ? wholeRect(picture) : turn.mapRect(wholeRect(picture));
    const QSizeF size(snapped(box.width()), snapped(box.height()));
    Picture result = blankPicture(size, pixelsPerPoint(picture));
    if (result.isNull())
        return {};
    if (const std::optional<QImage> turned = quarterTurned(picture.image, angle)) {
        if (copyPixels(result, *turned))
            return result;
    }
    // In pixels with rows downward a counter-clockwise turn of the model is a clockwise one.
    const QPointF density = pixelsPerPoint(picture);
    const QPointF centre(result.image.width() / 2.0, result.image.height() / 2.0);
    QPainter painter(&result.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The last call acts first: the image is moved so that its centre lies on the origin, turned
    // there, then carried to the middle of the result.
    painter.translate(centre);
    painter.rotate(-double(angle));
    painter.translate(-w * density.x() / 2, -h * density.y() / 2);
    painter.drawImage(QRectF(0, 0, w * density.x(), h * density.y()), picture.image);
    return result;
}

Picture widgetSnapshot(QWidget *widget)
{
    if (!widget)
        return {};
    Picture result = Picture::canvas(QSizeF(widget->size()));
    if (result.isNull())
        return {};
    QPainter painter(&result.image);
    widget->render(&painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return result;
}

Picture overlayOnFilePicture(const QString &path, const Picture &base, const Picture &overlay,
                             QPointF point)
{
    const Picture picture = pictureOfFile(path);
    if (picture.isNull()) {
        qCWarning(platform::lcToolkit).noquote() << QStringLiteral("No picture in %1").arg(path);
        return {};
    }
    return overlayBasePart(picture, base, overlay, point);
}

Picture overlayCentred(const Picture &base, const Picture &overlay)
{
    if (base.isNull())
        return {};
    const QPointF point((base.size.width() - overlay.size.width()) / 2,
                        (base.size.height() - overlay.size.height()) / 2);
    return overlayBasePart(blankPicture(base.size, pixelsPerPoint(base)), base, overlay, point);
}

Picture overlayAtX(const Picture &base, const Picture &overlay, double x)
{
    if (base.isNull())
        return {};
    const QPointF point(x, (base.size.height() - overlay.size.height()) / 2);
    return overlayBasePart(blankPicture(base.size, pixelsPerPoint(base)), base, overlay, point);
}

Picture stackedPicture(const Picture &lower, const Picture &upper)
{
    const double h1 = lower.size.height();
    const double h2 = upper.size.height();
    // Equal heights take the upper width: a lower 100 x 50 under an upper 60 x 50 gives 60 x 100,
    // and the lower picture loses its right 40 points.
    const double width = h1 > h2 ? lower.size.width() : upper.size.width();
    Picture result = blankPicture(QSizeF(width, h1 + h2));
    drawPicture(result, lower, wholeRect(lower));
    drawPicture(result, upper, QRectF(QPointF(0, h1), upper.size));
    return result;
}

QByteArray tiffData(const Picture &picture)
{
    if (picture.isNull())
        return {};
    return encodeImage(picture.image, ImageFormat::Tiff, 1.0);
}

Picture dropShadow(const Picture &picture, float radius, const QColor &color)
{
    // y runs upward, so the negative offset lies below: radius 8 gives (0, -2).
    return outerShadow(picture, radius, color, QPointF(0, -0.25 * double(radius)));
}

Picture mirroredPicture(const Picture &picture, bool horizontal)
{
    if (picture.isNull())
        return {};
    return {picture.image.mirrored(horizontal, !horizontal), picture.size};
}

Picture scaledFlip(const Picture &picture, double xFactor, double yFactor)
{
    if (picture.isNull() || !std::isfinite(xFactor) || !std::isfinite(yFactor))
        return {};
    Picture result = blankPicture(picture.size, pixelsPerPoint(picture));
    if (result.isNull())
        return {};
    if (std::abs(xFactor) == 1 && std::abs(yFactor) == 1
        && copyPixels(result, picture.image.mirrored(xFactor < 0, yFactor < 0)))
        return result;
    const double w = result.image.width();
    const double h = result.image.height();
    // The model's transform (origin bottom left), shifted back into the picture only along an
    // axis whose factor is negative, met in pixel rows through the flip on either side.
    const QTransform flip(1, 0, 0, -1, 0, h);
    // On 100 columns a factor of -0.5 sends 0 to 100 and 100 to 50; without the shift the picture
    // would land between -50 and 0, out of sight.
    const QTransform model(xFactor, 0, 0, yFactor, xFactor < 0 ? w : 0, yFactor < 0 ? h : 0);
    QPainter painter(&result.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Qt applies the product from left to right. With 100 rows and a yFactor of 0.5, row 0 becomes
    // 100, 50 and then 50 again, while row 100 becomes 0, 0 and 100, so the picture shrinks
    // towards its bottom edge.
    painter.setTransform(flip * model * flip);
    painter.drawImage(QRectF(0, 0, w, h), picture.image);
    return result;
}

} // namespace toolkit
