/*
 * Turns a clip region, given as a corner, inward offsets and a size, into a rectangle with its
 * origin at the bottom left, and checks the text typed for such values. The functions keep no
 * state and do not call one another, so clipRectangle does not test the fit itself.
 */
#include "capture/ClipRegion.h"

#include "toolkit/Checks.h"
#include "toolkit/Numbers.h"

namespace capture {

std::optional<QRectF> clipRectangle(const ClipRegion &r, QSizeF screen)
{
    const double sw = screen.width();
    const double sh = screen.height();
    switch (r.corner) {
    // With y 10 and height 200 on a screen 900 high, the rectangle's lower edge is at 900 - 200 -
    // 10 = 690.
    case 1:
        return QRectF(r.x, sh - r.height - r.y, r.width, r.height);
    case 2:
        return QRectF(sw - r.width - r.x, sh - r.y - r.height, r.width, r.height);
    case 3:
        return QRectF(r.x, r.y, r.width, r.height);
    case 4:
        return QRectF(sw - r.width - r.x, r.y, r.width, r.height);
    default:
        return std::nullopt;
    }
}

bool fitsScreen(const ClipRegion &region, QSizeF screen)
{
    // Offsets run inwards from the chosen corner, so one sum per axis serves every corner.
    return region.x + region.width <= screen.width() && region.y + region.height <= screen.height();
}

bool isGlowValueValid(const QString &text, double maximum)
{
    if (!toolkit::isNumber(text))
        return false;
    const float value = toolkit::leadingFloat(text);
    return value >= 0 && value <= maximum;
}

bool isClipOffsetValid(const QString &text, double screenExtent)
{
    return toolkit::isInteger(text, true) && toolkit::leadingDouble(text) <= screenExtent;
}

bool isClipSizeValid(const QString &text)
{
    return toolkit::isInteger(text, true) && toolkit::leadingDouble(text) >= kMinClipSize;
}

bool isPositionValid(const QString &text)
{
    return !text.isEmpty() && toolkit::isNumeric(text);
}

} // namespace capture
