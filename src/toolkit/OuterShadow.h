#pragma once

#include "toolkit/Picture.h"
#include <QColor>

#include <QImage>
#include <QPointF>
#include <QSizeF>

// The soft shadow drawn around the glow layer: the picture on a canvas larger by a margin on
// every side, over a blurred, tinted copy of its own alpha.
namespace toolkit {

// The margin on every side for a blur radius: r x 1.25 in double precision, kept in single
// precision.
float shadowMargin(float radius);
// The canvas size for a picture of the point size: w + (m + m), the doubled margin formed in
// single precision.
QSizeF shadowCanvasSize(QSizeF pictureSize, float radius);

// The standard deviation of the Gaussian for a blur radius: sigma = r / 2, so the shadow has
// faded out about 1.5 r beyond the edge (3 sigma), which is close to the canvas margin of
// 1.25 r; a radius of 0 or less blurs nothing.
double shadowSigma(float radius);

// Blurs an 8-bit alpha image (Format_Alpha8) with a separable Gaussian of the sigma; pixels
// beyond the edges count as transparent.
QImage gaussianBlurAlpha(const QImage &alpha, double sigma);

// The same blur in time independent of the sigma: wide blurs are made on a coarser grid and
// interpolated back, within about a level of gaussianBlurAlpha.
QImage shadowBlurAlpha(const QImage &alpha, double sigma);

// The picture drawn at (m, m) with its own point size on the larger canvas, over its shadow
// in the colour (the colour's alpha scales the shadow), the shadow moved by the offset in
// points (a drop shadow falls below). A radius of 0 or less draws no shadow. Null (logged)
// when the canvas cannot be made.
Picture outerShadow(const Picture &picture, float radius, const QColor &color,
                    QPointF offset = QPointF(0, 0));

} // namespace toolkit
