#pragma once

#include "toolkit/Picture.h"
#include <QColor>

#include <QPointF>
#include <QRectF>

// The picture primitives the capture, preview and save paths compose with. Geometry is in
// points with the origin at the bottom left.
namespace toolkit {

// A canvas of the size filled with the colour (its own alpha kept: the fill replaces pixels).
Picture solidCanvas(QSizeF size, const QColor &color);

// A new picture of the base's size: the base with the overlay drawn over it source-over, the
// overlay's bottom-left corner at the point; what falls outside the base is cut off.
Picture overlayPicture(const Picture &base, const Picture &overlay, QPointF point);

// True when any pixel is not fully opaque (an alpha channel alone is not enough).
bool hasTransparency(const QImage &image);

} // namespace toolkit
