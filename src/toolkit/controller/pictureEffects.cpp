// The controller's picture compositing and effects.
#include "AppDelegate.h"

#include "toolkit/Numbers.h"
#include "toolkit/PictureEffects.h"
#include "toolkit/TextPictures.h"

#include <QVariant>

Picture AppDelegate::borderImage(const Picture &picture, double xBorder, double yBorder,
                                 const QColor &color)
{
    return toolkit::borderPicture(picture, xBorder, yBorder, color);
}

// Draws on the caller's own picture and returns that same reference, so a caller who still needs
// the unmarked picture must copy it first.
Picture &AppDelegate::watermarkImage(Picture &picture, const QString &text, double xMargin,
                                     double yMargin, const QColor &textColor,
                                     const QString &fontName, const QVariant &fontSize,
                                     qint32 corner)
{
    // A text size is read as its leading number, like every typed number.
    const float size = fontSize.typeId() == QMetaType::QString
        ? toolkit::leadingFloat(fontSize.toString())
        : fontSize.toFloat();
    // The two margins travel as one point. The size was read in single precision and is widened
    // here, so a typed 12.1 arrives as roughly 12.1000004.
    toolkit::drawWatermark(picture, text, QPointF(xMargin, yMargin), textColor,
                           toolkit::pictureFont(fontName, double(size)), corner);
    return picture;
}

// The rectangle and the size are independent arguments: the first is in terms of the source
// picture, the second is handed on for the result.
Picture AppDelegate::imageCrop1(const Picture &picture, const QRectF &rect, QSizeF size)
{
    return toolkit::cropInto(picture, rect, size);
}

Picture AppDelegate::rotateImage_angle(const Picture &picture, float angle)
{
    return toolkit::rotatedPicture(picture, angle);
}

Picture AppDelegate::imageWithSubviews(QWidget *view)
{
    return toolkit::widgetSnapshot(view);
}

// The base picture comes before the path here, but overlayOnFilePicture() takes the path first;
// keep the swap when editing the call.
Picture AppDelegate::overImage1(const Picture &base, const QString &path, const Picture &overlay,
                                QPointF point)
{
    return toolkit::overlayOnFilePicture(path, base, overlay, point);
}

Picture AppDelegate::overImage3(const Picture &base, const Picture &overlay)
{
    return toolkit::overlayCentred(base, overlay);
}

// Only a horizontal position can be given; overImage1() is the one that takes a full point.
Picture AppDelegate::overImage4(const Picture &base, const Picture &overlay, double x)
{
    return toolkit::overlayAtX(base, overlay, x);
}

Picture AppDelegate::overImage5(const Picture &lower, const Picture &upper)
{
    return toolkit::stackedPicture(lower, upper);
}

QByteArray AppDelegate::convertImageData(const Picture &picture)
{
    return toolkit::tiffData(picture);
}

Picture AppDelegate::dropshadowImage(const Picture &picture, float radius, const QColor &color)
{
    return toolkit::dropShadow(picture, radius, color);
}

// Shares mirroredPicture() with flipVImage(); the flag alone, true here and false there, selects
// the direction.
Picture AppDelegate::flipHImage(const Picture &image)
{
    return toolkit::mirroredPicture(image, true);
}

Picture AppDelegate::flipVImage(const Picture &image)
{
    return toolkit::mirroredPicture(image, false);
}

// Takes a factor for each axis, where the two flips above have a fixed direction.
Picture AppDelegate::flipImage(const Picture &picture, double xFactor, double yFactor)
{
    return toolkit::scaledFlip(picture, xFactor, yFactor);
}
