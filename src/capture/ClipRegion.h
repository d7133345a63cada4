#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// The clip region: a corner of the screen (1 top left, 2 top right, 3 bottom left, 4 bottom
// right; 0 none), offsets measured inwards from that corner's edges and a size, all in screen
// points; and the checks of the values typed for it.
namespace capture {

// The smallest clip width and height the field checks accept.
inline constexpr double kMinClipSize = 200;

struct ClipRegion
{
    qint64 corner = 0;
    double x = 0; // from the left edge (corners 1, 3) or the right edge (2, 4)
    double y = 0; // from the top edge (corners 1, 2) or the bottom edge (3, 4)
    double width = 0;
    double height = 0;
};

// The clip rectangle on a screen of the size, origin at the bottom left; nothing for a corner
// outside 1 to 4.
std::optional<QRectF> clipRectangle(const ClipRegion &region, QSizeF screen);

// Whether the region, measured from any corner, lies inside the screen (edges included).
bool fitsScreen(const ClipRegion &region, QSizeF screen);

// The field checks. A size of the glow: a number from 0 to the maximum, read in single
// precision.
bool isGlowValueValid(const QString &text, double maximum);
// A clip offset: a whole number (0 included) from 0 to the screen's extent.
bool isClipOffsetValid(const QString &text, double screenExtent);
// A clip width or height: a whole number of at least kMinClipSize.
bool isClipSizeValid(const QString &text);
// A typed cursor coordinate: not empty, a plain decimal number.
bool isPositionValid(const QString &text);

} // namespace capture
