#pragma once

#include "toolkit/Picture.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <optional>

// Putting the cursor, and the glow behind it, into a capture of the desktop. Geometry is in
// pixels of the capture with the origin at its bottom-left corner, y up; points of the screen
// become capture pixels by doubling on a high-resolution screen.
namespace capture {

// The ranges the field checks accept; a glow outside them would need pictures too large to
// make, so it is not drawn.
inline constexpr double kMaxGlowSize = 1024;
inline constexpr double kMaxOutlineWidth = 256;
inline constexpr double kMaxShadowSize = 128;

// The glow: the item of the glow pop-up and the six glow values of the decoration settings.
struct GlowSettings
{
    qint64 glowIndex = 0;
    double size = 0;
    double outlineWidth = 0;
    QColor fill;
    QColor outline;
    QColor shadowColor;
    double shadowSize = 0;
};

// A cursor picture and its hot spot, in the picture's points from its top-left corner.
// Catalogue cursors are drawn in screen points; the cursor the X server shows now is already
// in device pixels, like the capture (devicePixels).
struct CursorSprite
{
    Picture picture;
    QPointF hotSpot;
    bool devicePixels = false;

    bool isNull() const { return picture.isNull(); }
};

// Everything the composition needs besides the capture.
struct CursorComposition
{
    CursorSprite cursor;
    QPointF point; // the cursor point in screen points from the capture's bottom-left corner
    std::optional<GlowSettings> glow; // none: the glow switch is off
    bool retina = false;
};

// The cursor point in capture pixels: doubled on a high-resolution screen.
QPointF capturePoint(QPointF point, bool retina);
// The glow square: size x size, centred on the point. Its size is never doubled.
QRectF glowSquare(QPointF point, double size);
// The cursor rectangle: the picture placed so that its hot spot lands on the point.
QRectF cursorRect(QPointF point, const CursorSprite &cursor);
// The cursor as drawn: a cursor in points twice its size, with its hot spot, on a
// high-resolution screen; a cursor in device pixels as it is.
CursorSprite drawnCursor(const CursorSprite &cursor, bool retina);

// Whether the glow values lie in the checked ranges (finite, 0 to the maxima above).
bool isDrawableGlow(const GlowSettings &glow);
// The glow layer: the glow shape of the glow index, with its outer shadow unless the shadow
// size is 0 (the shadow colour drawn opaque). Null for a glow index without a shape and for
// values outside the checked ranges.
Picture glowLayer(const GlowSettings &glow);

// The glow layer of the settings, made once and kept while the same settings come again (one
// preview refresh after another). Same picture as glowLayer.
Picture cachedGlowLayer(const GlowSettings &glow);

// An image of the capture's size and pixel layout: the capture, then the glow layer scaled
// into the glow square, then the cursor at its rectangle, source-over; what falls outside the
// capture is cut off. A point that is not finite draws neither; a null cursor draws only the
// glow. A null capture gives a null image. Only the glow square and the cursor rectangle are
// drawn into: a capture handed over (moved) is composed in place, without a copy of the frame.
QImage composeCursor(QImage capture, const CursorComposition &composition);

} // namespace capture
