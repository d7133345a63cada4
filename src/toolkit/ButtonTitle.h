#pragma once

#include <QColor>

#include <QString>

class QAbstractButton;

namespace toolkit {

// Gives the button's title the colour and the named font at the point size; the text and the
// title's other properties (underline, strike-out, the palette's other roles) stay. A font
// name the font system cannot resolve (see fontFamilyResolves) changes only the colour.
void styleButtonTitle(QAbstractButton &button, const QColor &color, const QString &fontName,
                      double pointSize);

} // namespace toolkit
