#pragma once

#include "toolkit/Picture.h"

#include <QSizeF>

// Changing a picture's size. Results hold one pixel per point (sizes truncated to pixels).
namespace toolkit {

// The size with the longer side L and the aspect ratio kept: W > H gives (L, H / (W / L)),
// otherwise (a square included) (W / (H / L), L). An empty size for a picture without extent
// or a length that is not positive and finite.
QSizeF sizeForLongerSide(QSizeF size, double length);

// Fits the picture to a length along its longer side (high interpolation, pixels replaced).
// Like the platform this stands in for, the argument takes the new point size too (its pixels
// are untouched), and callers rely on that. A null picture gives a null result, the log line
// "Invalid Image" and leaves the argument as it was.
Picture resizeToLongerSide(Picture &picture, double length);

// Draws the picture at exactly the size (the aspect ratio is not kept); the argument takes the
// new size as above. A null picture gives "Invalid Image" and a null result.
Picture resizeToSize(Picture &picture, QSizeF size);

// The picture rendered again at scale s: a new picture of (W s, H s) points and as many pixels,
// smoothly scaled. The JPEG route (flag 0) passes the rendering through a JPEG encoding at the
// encoder's default quality, which drops the transparency; any other flag keeps it. Null
// (logged) for a null picture or a scale that gives no pixel or too many.
Picture rescale(const Picture &picture, double scale, qint64 flag);

} // namespace toolkit
