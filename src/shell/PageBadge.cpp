/*
 * Draws a page number on a coloured square and cuts pictures to a rounded outline. The two steps
 * are separate: the badge becomes a disc when the result of numberPicture goes through
 * roundedPicture with radii of half its side. Layout is reckoned in points from the bottom left
 * and turned into image pixels by toPixelRect just before painting.
 */
#include "shell/PageBadge.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "toolkit/PictureDrawing.h"
#include "toolkit/PictureOps.h"

namespace shell {

namespace {

QFont badgeFont(const std::optional<QFont> &font)
{
    if (font)
        return *font;
    QFont fallback;
    fallback.setPixelSize(12);
    return fallback;
}

} // namespace

QPointF badgeTextOrigin(double side, QSizeF textSize)
{
    // On a side of 32, a text 14 wide and 15 high starts at x = 9 and y = 8.5 + 1 = 9.5.
    return {(side - textSize.width()) / 2, (side - textSize.height()) / 2 + 1};
}

Picture numberPicture(const QString &text, const QColor &color, const std::optional<QFont> &font)
{
    Picture picture = toolkit::solidCanvas(QSizeF(pageBadgeSide, pageBadgeSide), color);
    if (picture.isNull() || text.isEmpty())
        return picture;

    const QFont face = badgeFont(font);
    const QFontMetricsF metrics(face);
    const QSizeF textSize(metrics.horizontalAdvance(text), metrics.height());
    const QPointF origin = badgeTextOrigin(pageBadgeSide, textSize);
    const QRectF lineBox = toolkit::toPixelRect(picture, QRectF(origin, textSize));

    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(face);
    painter.setPen(QColor(Qt::white));
    // drawText takes the baseline, not the top of the line, so the ascent is added to the top of
    // the line box.
    painter.drawText(QPointF(lineBox.left(), lineBox.top() + metrics.ascent()), text);
    return picture;
}

Picture roundedPicture(const Picture &picture, QSizeF radii)
{
    if (picture.isNull())
        return {};
    Picture result = toolkit::blankPicture(picture.size, toolkit::pixelsPerPoint(picture));
    if (result.isNull())
        return result;

    const QSizeF size = picture.size;
    const auto limit = [](double radius, double side) {
        // A radius that is not finite counts as 0 and a negative one is raised to 0; on a side of
        // 32 a radius of 20 becomes 16.
        return std::isfinite(radius) ? std::clamp(radius, 0.0, side / 2) : 0.0;
    };
    const QRectF shape = toolkit::toPixelRect(result, QRectF(QPointF(0, 0), size));
    const QPointF density = toolkit::pixelsPerPoint(result);
    QPainterPath clip;
    clip.setFillRule(Qt::OddEvenFill);
    // The radii are limited in points first and then scaled by the pixel density of each axis, to
    // match the shape, which is already in pixels.
    clip.addRoundedRect(shape, limit(radii.width(), size.width()) * density.x(),
                        limit(radii.height(), size.height()) * density.y());

    // The picture fills the rounded outline as a texture: a clip path would leave the edge
    // jagged.
    QPainter painter(&result.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A texture brush paints pixel for pixel and repeats, so a picture of another pixel size would
    // come out cropped or tiled.
    const QImage scaled = picture.image.size() == result.image.size()
        ? picture.image
        : picture.image.scaled(result.image.size(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    painter.fillPath(clip, QBrush(scaled));
    return result;
}

} // namespace shell
