// The controller's text and shape pictures.
#include "AppDelegate.h"

#include "toolkit/PictureOps.h"
#include "toolkit/TextPictures.h"

#include <QWidget>

namespace {

// Shared by stringImage0() and stringImage2() only; the other text methods take their font name
// from the caller.
const QString helvetica = QStringLiteral("Helvetica");

} // namespace

// The text is fixed to white at size 12, so a white fill would hide it; stringImage2() lets the
// caller choose the text colour.
Picture AppDelegate::stringImage0(const QString &text, const QColor &fill, QSizeF size)
{
    return toolkit::centredTextPicture(text, fill, Qt::white, toolkit::pictureFont(helvetica, 12),
                                       size);
}

// Besides the free text colour, the font is size 14 instead of 12, so passing white here does not
// reproduce stringImage0().
Picture AppDelegate::stringImage2(const QString &text, const QColor &fill, const QColor &textColor,
                                  QSizeF size)
{
    return toolkit::centredTextPicture(text, fill, textColor, toolkit::pictureFont(helvetica, 14),
                                       size);
}

Picture AppDelegate::textImage(const QString &text, const QString &fontName, double fontSize,
                               const QColor &textColor)
{
    return toolkit::textPicture(text, toolkit::pictureFont(fontName, fontSize), textColor);
}

// Takes no colour, unlike textImage(); the two offsets are joined into one point.
Picture AppDelegate::fontImage(const QString &text, const QString &fontName, double fontSize,
                               double xOffset, double yOffset)
{
    return toolkit::offsetTextPicture(text, toolkit::pictureFont(fontName, fontSize),
                                      QPointF(xOffset, yOffset));
}

Picture AppDelegate::fontImage2(const QWidget *view, const QString &text, const QString &fontName,
                                double fontSize, const QColor &textColor)
{
    // Only the view's size is used, never its contents. A null view counts as a 0 by 0 frame,
    // which is still passed on.
    const QSizeF frame = view ? QSizeF(view->size()) : QSizeF(0, 0);
    return toolkit::textInFramePicture(frame, text, toolkit::pictureFont(fontName, fontSize),
                                       textColor);
}

Picture AppDelegate::makeAttributedImage(const toolkit::StyledText &text, const QRectF &rect)
{
    return toolkit::styledTextPicture(text, rect);
}

Picture AppDelegate::fillRectangle(QSizeF size, const QColor &color)
{
    return toolkit::solidCanvas(size, color);
}

// Width and height are passed separately, so a round result needs equal sides: 40 by 20 asks for
// an ellipse. fillCircle() avoids this by taking one diameter.
Picture AppDelegate::drawCircle(QSizeF size, const QColor &color)
{
    return toolkit::ellipsePicture(size, color);
}

Picture AppDelegate::fillCircle(double diameter, const QColor &color)
{
    return toolkit::discPicture(diameter, color);
}

// Makes the same call as roundCorners2(), so equal arguments give equal pictures; change both to
// keep them alike.
Picture AppDelegate::roundCorners0(const Picture &picture, QSizeF size, double xRadius,
                                   double yRadius)
{
    return toolkit::roundedCutout(picture, size, xRadius, yRadius);
}

Picture AppDelegate::roundCorners2(const Picture &picture, QSizeF size, double xRadius,
                                   double yRadius)
{
    return toolkit::roundedCutout(picture, size, xRadius, yRadius);
}
