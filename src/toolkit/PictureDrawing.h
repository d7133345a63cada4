#pragma once

#include "toolkit/Picture.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>

// The one place where the model's geometry (points, origin at the bottom left, y up) meets
// Qt's pixel rows (origin at the top left, y down). Every picture operation draws through
// these functions, so the flip is written once. Points become pixels at each picture's own
// density (its pixel count over its point size), so a 100.7-point canvas of 100 pixels maps
// its full extent onto its full pixel rows.
namespace toolkit {

enum class Interpolation { Default, High };

// Pixels per point along x and y; 1 along an axis with no extent.
QPointF pixelsPerPoint(const Picture &picture);

// A rectangle in the picture's points, origin bottom-left, as a Qt rectangle of its pixels.
QRectF toPixelRect(const Picture &picture, const QRectF &bottomLeft);

// An empty (transparent) picture of the point size at the given density; null when it would
// hold no pixel or is too large (logged).
Picture blankPicture(QSizeF points, QPointF pixelsPerPoint = QPointF(1, 1));

// Draws the whole of source scaled into the bottom-left rectangle of target. What falls
// outside target is cut off; nothing is drawn for an empty or non-finite rectangle.
void drawPicture(Picture &target, const Picture &source, const QRectF &rect,
                 QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver,
                 Interpolation interpolation = Interpolation::Default);

// Draws source at its own point size with its bottom-left corner at point (source-over).
void drawPictureAt(Picture &target, const Picture &source, QPointF point);

// Makes every pixel inside the bottom-left rectangle fully transparent; only the overlap with
// the picture changes.
void clearRect(Picture &target, const QRectF &rect);

// A new picture of the rectangle's point size holding that part of source; parts of the
// rectangle outside source stay transparent. Keeps source's density.
Picture copyRect(const Picture &source, const QRectF &rect);

} // namespace toolkit
