#pragma once

#include "toolkit/Picture.h"

#include <QColor>

// Small image filters, each a fixed rule over the pixels. Results are new pictures of the input's
// size in pixels and points unless said otherwise; a null input gives a null result.
namespace toolkit {

// A height field from a mask: each pixel's height is the mask's coverage (its grey level times
// its alpha, white counting 1), blurred with a Gaussian of sigma radius / 2, so the surface
// rises smoothly over about the radius at each edge: 0 (black) far outside the mask, 1 (white)
// deep inside, about one half on the edge. The result is opaque grey; a radius of 0 or less
// keeps the mask's coverage as it is.
Picture heightFieldFromMask(const Picture &mask, double radius);

// A shaded surface: each pixel of the height field (its grey level, 0..1) gets a normal from the
// height differences to its neighbours times the scale, and takes the colour of the shading
// picture at the spot that normal points to: the shading's centre for a flat pixel, towards the
// shading's left edge where the surface rises to the right, towards its top where it rises
// downwards. The shading picture is read as a sphere seen from the front.
Picture shadedMaterial(const Picture &heightField, const Picture &shading, double scale);

// Bloom: each colour channel (alpha included) plus half of its own Gaussian blur of sigma
// radius / 2, capped at full strength; the glow spreads beyond bright shapes, black stays black.
Picture bloom(const Picture &picture, double radius);

// Turns every pixel's hue by the angle in radians (positive from red towards green, one third of
// a turn from red to green), keeping its saturation, value and alpha; 0 keeps every pixel and
// half a turn makes red cyan.
Picture adjustHue(const Picture &picture, double angle);

// A checkerboard of the width and height in points, one pixel a point, with squares of the
// square width whose corners meet at the picture's top-left corner: the top-left square has the
// first colour and colours alternate from there (a 100 x 45 board of 10-point squares has ten
// columns and a bottom row 5 points high). Null, with a log line, for a square width that is
// not positive and finite or a size that cannot be allocated.
Picture checkerboard(double squareWidth, double width, double height, const QColor &first,
                     const QColor &second);

} // namespace toolkit
