#include "capture/CursorComposition.h"

#include "capture/GlowShape.h"
#include "toolkit/OuterShadow.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/Resize.h"

#include <cmath>

namespace capture {

namespace {

bool inRange(double value, double maximum)
{
    return std::isfinite(value) && value >= 0 && value <= maximum;
}

QColor opaque(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return QColor::fromRgbF(rgb.redF(), rgb.greenF(), rgb.blueF(), 1.0);
}

} // namespace

QPointF capturePoint(QPointF point, bool retina)
{
    return retina ? point * 2.0 : point;
}

QRectF glowSquare(QPointF point, double size)
{
    return {point.x() - size / 2, point.y() - size / 2, size, size};
}

QRectF cursorRect(QPointF point, const CursorSprite &cursor)
{
    const QSizeF size = cursor.picture.size;
    // Each cursor is placed by its own hot spot, whichever cursor the screen shows: placed by
    // another cursor's hot spot, a catalogue cursor would point beside the point. The hot spot
    // counts down from the picture's top edge; the rectangle's origin is its bottom-left corner.
    return {point.x() - cursor.hotSpot.x(), point.y() + cursor.hotSpot.y() - size.height(),
            size.width(), size.height()};
}

CursorSprite drawnCursor(const CursorSprite &cursor, bool retina)
{
    if (!retina || cursor.isNull() || cursor.devicePixels)
        return cursor;
    return {toolkit::rescale(cursor.picture, 2.0, 1), cursor.hotSpot * 2.0, false};
}

bool isDrawableGlow(const GlowSettings &glow)
{
    return inRange(glow.size, kMaxGlowSize) && inRange(glow.outlineWidth, kMaxOutlineWidth)
        && inRange(glow.shadowSize, kMaxShadowSize);
}

Picture glowLayer(const GlowSettings &glow)
{
    const std::optional<qint64> shapeIndex = shapeIndexOfGlow(glow.glowIndex);
    if (!shapeIndex || !isDrawableGlow(glow))
        return {};
    const Picture shape = glowShapePicture(*shapeIndex, QSizeF(glow.size, glow.size),
                                           glow.outlineWidth, glow.fill, glow.outline);
    if (shape.isNull() || glow.shadowSize == 0)
        return shape;
    return toolkit::outerShadow(shape, float(glow.shadowSize), opaque(glow.shadowColor));
}

namespace {

bool sameGlow(const GlowSettings &a, const GlowSettings &b)
{
    return a.glowIndex == b.glowIndex && a.size == b.size && a.outlineWidth == b.outlineWidth
        && a.fill == b.fill && a.outline == b.outline && a.shadowColor == b.shadowColor
        && a.shadowSize == b.shadowSize;
}

} // namespace

Picture cachedGlowLayer(const GlowSettings &glow)
{
    // The interface thread alone composes previews and shots.
    static std::optional<GlowSettings> lastSettings;
    static Picture lastLayer;
    if (!lastSettings || !sameGlow(*lastSettings, glow)) {
        lastLayer = glowLayer(glow);
        lastSettings = glow;
    }
    return lastLayer;
}

QImage composeCursor(QImage capture, const CursorComposition &composition)
{
    // Taken over as it is when already in the pictures' pixel layout, so the frame is not
    // copied when the caller hands it over.
    const QSizeF size(capture.size());
    Picture result = capture.format() == QImage::Format_ARGB32_Premultiplied
        ? Picture {std::move(capture), size}
        : Picture::fromImage(capture);
    if (result.isNull())
        return {};
    const QPointF point = capturePoint(composition.point, composition.retina);
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return result.image;

    if (composition.glow) {
        const Picture layer = cachedGlowLayer(*composition.glow);
        toolkit::drawPicture(result, layer, glowSquare(point, composition.glow->size));
    }
    const CursorSprite cursor = drawnCursor(composition.cursor, composition.retina);
    toolkit::drawPicture(result, cursor.picture, cursorRect(point, cursor));
    return result.image;
}

} // namespace capture
