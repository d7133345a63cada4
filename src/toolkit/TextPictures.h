#pragma once

#include "toolkit/Picture.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace toolkit {
class StyledText;
}

// Small pictures made of a text or a simple shape. Geometry is in points with the origin at the
// bottom left; every result is new.
namespace toolkit {

// The named font at a size in points for drawing into pictures, which hold one pixel a point, so
// the size becomes the pixel size (whole pixels, at least one). A family the system lacks is
// replaced by the font system's nearest match.
QFont pictureFont(const QString &name, double size);
// The size the text takes in the font (every line, the widest line's width).
QSizeF measureText(const QString &text, const QFont &font);
// Draws the text with its bottom-left corner at the point; what falls outside is cut off.
void drawTextAt(Picture &picture, const QString &text, const QFont &font, const QColor &color,
                QPointF point);

// A canvas of the size filled with the colour, the text centred on it (cut off equally on both
// sides when it is wider).
Picture centredTextPicture(const QString &text, const QColor &fill, const QColor &textColor,
                           const QFont &font, QSizeF size);
// A transparent canvas exactly the text's size (fractions dropped), the text at (0, 0).
Picture textPicture(const QString &text, const QFont &font, const QColor &color);
// A transparent canvas of (text width + x offset, text height + y offset), the text in white at
// the offsets, so a positive y offset never cuts off the top of the text.
Picture offsetTextPicture(const QString &text, const QFont &font, QPointF offset);
// A transparent canvas of the frame size, the text at the left edge, centred up and down.
Picture textInFramePicture(QSizeF frame, const QString &text, const QFont &font,
                           const QColor &color);
// A transparent canvas of the styled text's own size (its fonts and colours), the text laid out
// in the rectangle and cut to it.
QSizeF measureStyledText(const StyledText &text);
Picture styledTextPicture(const StyledText &text, const QRectF &rect);

// A canvas of the size holding the ellipse that fills it, on transparent.
Picture ellipsePicture(QSizeF size, const QColor &color);
// A picture of diameter x diameter holding a disc of that diameter, on transparent.
Picture discPicture(double diameter, const QColor &color);
// A picture of the picture's size where all outside the rounded rectangle (0, 0, size) with
// the radii is transparent. The clip may be smaller or larger than the picture.
Picture roundedCutout(const Picture &picture, QSizeF size, double xRadius, double yRadius);

} // namespace toolkit
