#pragma once

#include "toolkit/Picture.h"

#include <QFont>
#include <QGradientStops>
#include <QSizeF>
#include <QString>

// Canvases filled with a linear gradient. A gradient is its colour stops (positions 0..1); it is
// drawn across a rectangle at an angle in degrees, 0 from the left edge to the right, 90 from
// the bottom to the top, the first stop at the rectangle's farthest corner behind the direction
// and the last at the farthest corner ahead, so the whole range shows.
namespace toolkit {

// The gradient from the start to the end colour.
QGradientStops twoColorGradient(const QColor &start, const QColor &end);

// A canvas of the size filled with the gradient.
Picture gradientPicture(const QGradientStops &gradient, QSizeF size, double angle);

// A canvas of the text's size holding the text filled with the gradient: full strength inside
// the glyphs, in part along their antialiased edges, transparent everywhere else.
Picture gradientTextPicture(const QString &text, const QFont &font, const QGradientStops &gradient,
                            double angle);

} // namespace toolkit
