#pragma once

#include "toolkit/Picture.h"

#include <QRectF>

// The picture a screenshot file holds, made from the composed capture (one point a pixel of
// the capture). Geometry in points, origin at the bottom left.
namespace capture {

// The scale factor of item k of the scale pop-up: k + 1 (1 to 4); 1 outside 0 to 3.
int shotScale(int scaleIndex);

// The whole capture, scaled: its pixel size times the factor (not halved on a
// high-resolution screen). Null when the capture is null or the result too large.
Picture wholeShot(const Picture &capture, int scale);

// The capture cut to the clip rectangle (screen points), then scaled: w x h times the factor
// on any screen. On a high-resolution screen the capture holds two pixels a point and is
// halved first, so that one unit is one screen point.
Picture clippedShot(const Picture &capture, const QRectF &clipRect, bool retina, int scale);

} // namespace capture
