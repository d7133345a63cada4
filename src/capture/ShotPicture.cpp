/*
 * Makes the picture to be saved from a composed capture, whole or cut to a rectangle, by smooth
 * rescaling that keeps transparency.
 */
#include "capture/ShotPicture.h"

#include "toolkit/PictureDrawing.h"
#include "toolkit/Resize.h"

namespace capture {

namespace {
// The smooth rescale that keeps transparency.
constexpr qint64 keepAlpha = 1;
} // namespace

int shotScale(int scaleIndex)
{
    return scaleIndex >= 0 && scaleIndex <= 3 ? scaleIndex + 1 : 1;
}

Picture wholeShot(const Picture &capture, int scale)
{
    if (capture.isNull())
        return {};
    return toolkit::rescale(capture, scale, keepAlpha);
}

Picture clippedShot(const Picture &capture, const QRectF &clipRect, bool retina, int scale)
{
    if (capture.isNull())
        return {};
    const Picture base = retina ? toolkit::rescale(capture, 0.5, keepAlpha) : capture;
    if (base.isNull())
        return {};
    const Picture cropped = toolkit::copyRect(base, clipRect);
    if (cropped.isNull())
        return {};
    // The crop is in screen points by now: a 50 x 20 clip at scale 3 gives 150 x 60 on any screen.
    return toolkit::rescale(cropped, scale, keepAlpha);
}

} // namespace capture
