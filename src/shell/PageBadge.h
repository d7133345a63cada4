#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

#include "toolkit/Picture.h"

// The introduction's page badge: a disc of one colour with the page number in white.
namespace shell {

// The side of the square the number is drawn on, in points.
inline constexpr double pageBadgeSide = 32.0;
// The height of the display font the number is set in.
inline constexpr double pageBadgeFontHeight = 18.0;

// Where the lower-left corner of a text's line box goes on a square of the side (bottom-left
// origin): centred by the text's own width and line height, then lifted by one point.
QPointF badgeTextOrigin(double side, QSizeF textSize);

// The square of pageBadgeSide filled with the colour (replacing the pixels), the text centred
// on it in white. Without a font the text takes the text system's usual 12-point face.
Picture numberPicture(const QString &text, const QColor &color, const std::optional<QFont> &font);

// A new picture of the given one's size holding it inside a rounded rectangle with the radii
// (each limited to half its side) and transparent outside; the edge is smoothed.
Picture roundedPicture(const Picture &picture, QSizeF radii);

} // namespace shell
