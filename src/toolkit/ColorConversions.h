#pragma once

#include "toolkit/Color.h"
#include "toolkit/Picture.h"

#include <QColor>
#include <QString>
#include <optional>

// Colours as hexadecimal texts, colours of pixels and colours made from numbers. Every colour
// made here is calibrated RGB with components 0..1.
namespace toolkit {

// Six upper-case hexadecimal digits for red, green and blue, each component x 255 cut toward
// zero (grey 0.5 gives 7F7F7F). Components outside 0..1 are clamped into 00..FF.
QString hexStringForColor(const Color &color);
// The colour of a hexadecimal text read from its start (white space skipped, an optional 0x
// prefix accepted, no # sign): red bits 16-23, green 8-15, blue 0-7, alpha 1. A text that
// holds no hexadecimal number gives black.
Color colorFromHexText(const QString &text);
// Whether the whole text is six upper-case hexadecimal digits, or # and three of them.
bool isHexColorText(const QString &text);
// The colour of the pixel at column x from the left, row y from the top (fractions dropped);
// nothing, with a log line, for a position outside the bitmap or a null picture.
std::optional<Color> pixelColor(const Picture &picture, double x, double y);
// The colour from 0-255 red, green, blue and 0-100 alpha, each divided in single precision;
// values outside the ranges are kept as they come.
Color colorFromIntegers(qint64 red, qint64 green, qint64 blue, qint64 alpha);
// 0 black, 1 white, 2 red, 3 blue; any other number black.
Color basicColor(qint64 number);

} // namespace toolkit
