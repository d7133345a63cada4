#pragma once

#include "toolkit/Picture.h"

#include <QColor>
#include <QSizeF>

#include <optional>

// The glow behind the cursor and the icons of the glow pop-up: the two tables that choose an
// outline, and the pictures drawn from it.

// An outline of the outline library.
struct OutlinePair
{
    qint64 group;
    qint64 shape;
    friend bool operator==(const OutlinePair &, const OutlinePair &) = default;
};

// The shape index table: shape index 0 to 43 -> the outline; nothing for any other index.
std::optional<OutlinePair> outlineOfShapeIndex(qint64 shapeIndex);

// The glow shape table: glow pop-up item 0 to 15 -> shape index; nothing for any other item.
std::optional<qint64> shapeIndexOfGlow(qint64 glowIndex);

// The glow shape picture: the outline of the shape index laid into (lineWidth, lineWidth,
// W, H), filled with fill and stroked with stroke at twice the line width (flat caps, miter
// joins), on a transparent picture of (W + 2 lineWidth) x (H + 2 lineWidth) points whose pixels
// are those sizes truncated. A line width of 0 strokes nothing. A shape index without a row
// gives a transparent picture. Null when the picture would hold no pixel, or for sizes that
// no glow can have (negative, not finite, or beyond a few thousand pixels a side).
Picture glowShapePicture(qint64 shapeIndex, QSizeF size, double lineWidth, const QColor &fill,
                         const QColor &stroke);

// The picture cut to the outline of the shape index laid into (0, 0, W, H), antialiased at
// its edge: a new picture of the picture's size, transparent outside the outline. The size
// only places the outline. A shape index without a row gives a transparent picture.
Picture shapeCutPicture(qint64 shapeIndex, QSizeF size, const Picture &picture);
