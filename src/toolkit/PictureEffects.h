#pragma once

#include "toolkit/Picture.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QWidget;

// Further picture operations: borders, watermarks, crops, rotation, overlays, shadows and
// mirroring. Geometry is in points with the origin at the bottom left. Results are new pictures
// at the density of the picture they start from.
namespace toolkit {

// The picture inside a border of the colour, (w + 2 x border, h + 2 y border). The picture's
// pixels replace the border colour, transparent ones included. Null, with the log line
// "Invalid Image", for a null picture.
Picture borderPicture(const Picture &picture, double xBorder, double yBorder, const QColor &color);

// Draws the text into the picture itself at a margin from a corner: 1 top-left, 2 top-right,
// 3 bottom-left, 4 bottom-right. Any other corner draws nothing and is logged. Returns whether
// the text was drawn.
bool drawWatermark(Picture &picture, const QString &text, QPointF margins, const QColor &color,
                   const QFont &font, qint64 corner);

// A picture of the size holding the rectangle of the picture from its origin: a larger size
// leaves transparent space at the right and top, a smaller one cuts the rectangle there.
Picture cropInto(const Picture &picture, const QRectF &rect, QSizeF size);

// The picture turned by the angle in degrees (counter-clockwise for a positive angle) about its
// centre, on a picture the size of the turned bounding box; the picture's pixels replace the
// background, so the corners stay transparent.
Picture rotatedPicture(const Picture &picture, float angle);

// A snapshot of the widget and its children at its frame size; null for a missing widget.
Picture widgetSnapshot(QWidget *widget);

// Overlays on a new picture of the base's size (or of the file's picture): the base at the
// origin, then the part (0, 0, base width, base height) of the overlay at a point.
Picture overlayOnFilePicture(const QString &path, const Picture &base, const Picture &overlay,
                             QPointF point);
Picture overlayCentred(const Picture &base, const Picture &overlay);
Picture overlayAtX(const Picture &base, const Picture &overlay, double x);

// The upper picture stacked on the lower one: h1 + h2 high, as wide as the taller of the two
// (the lower one's width when it is taller, else the upper one's).
Picture stackedPicture(const Picture &lower, const Picture &upper);

// The picture as TIFF file data; empty when it cannot be encoded.
QByteArray tiffData(const Picture &picture);

// As the outer shadow, with the shadow a quarter of the blur radius below the picture.
Picture dropShadow(const Picture &picture, float radius, const QColor &color);

// The picture mirrored left to right, or top to bottom.
Picture mirroredPicture(const Picture &picture, bool horizontal);

// The picture drawn through a scale by the factors within its own size. A negative factor
// mirrors about that axis's centre (both -1: half a turn), a positive one keeps the picture in
// place, so any mix of signs stays inside the picture.
Picture scaledFlip(const Picture &picture, double xFactor, double yFactor);

} // namespace toolkit
