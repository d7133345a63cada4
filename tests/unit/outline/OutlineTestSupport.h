#pragma once

#include "outline/RecordingSink.h"

#include <QImage>
#include <QRectF>

#include <set>
#include <utility>

using GroupShape = std::pair<qint64, qint64>;

// The (group, shape) pairs that have an outline: groups 0 to 3 in full, group 4 with gaps.
std::set<GroupShape> outlinedPairs();

// The commands that the outline of the pair sends in the rectangle.
QList<OutlineCommand> commandsOf(qint64 group, qint64 shape, const QRectF &rect);

// The filled outline, opaque black on transparent, drawn antialiased onto a canvas of the given
// pixel size whose bottom-left corner is the origin of the outline's y-up coordinates.
QImage renderOutline(qint64 group, qint64 shape, const QRectF &rect, QSize canvas);

// The covered area in pixels: the sum of alpha / 255.
double coveredArea(const QImage &image);

// Coverage at a point given as fractions of the canvas, y upwards.
int alphaAtFraction(const QImage &image, double fx, double fy);
