// The controller's gradient pictures and image filters. Filter inputs and outputs are pictures.
#include "AppDelegate.h"

#include "toolkit/AttributedText.h"
#include "toolkit/Gradients.h"
#include "toolkit/ImageFilters.h"
#include "toolkit/TextPictures.h"

Picture AppDelegate::createGradientImage(QSizeF size, const QColor &start, const QColor &end,
                                         qint64 angle)
{
    // The two colours are first made into a gradient list, so this takes the same drawing path as
    // makeGradientImage. The whole-number angle is widened to a double for it.
    return toolkit::gradientPicture(toolkit::twoColorGradient(start, end), size, double(angle));
}

Picture AppDelegate::makeGradientImage(const QList<std::pair<double, QColor>> &gradient,
                                       QSizeF size, double angle)
{
    // Takes a ready list of positions and colours, which allows more than two colours.
    return toolkit::gradientPicture(gradient, size, angle);
}

Picture AppDelegate::gradientText(const QString &text, const QString &fontName, double fontSize,
                                  const QList<std::pair<double, QColor>> &gradient, double angle,
                                  bool bold, bool italic)
{
    // The size is settled first, in picture pixels, and bold and italic are then applied to that
    // font. A font made straight from the point size could come out larger or smaller than in the
    // other text pictures.
    const QFont font
        = toolkit::makeBoldItalicFont(toolkit::pictureFont(fontName, fontSize), bold, italic);
    return toolkit::gradientTextPicture(text, font, gradient, angle);
}

Picture AppDelegate::convertCIImage(const Picture &picture)
{
    // The input is returned as it is, since the filters take this same type.
    return picture;
}

Picture AppDelegate::getHeightField(const Picture &mask, double radius)
{
    return toolkit::heightFieldFromMask(mask, radius);
}

Picture AppDelegate::getShadedMaterial(const Picture &heightField, const Picture &shading,
                                       double scale)
{
    // The first argument is a height field, such as getHeightField returns, so that method comes
    // first when starting from a mask.
    return toolkit::shadedMaterial(heightField, shading, scale);
}

Picture AppDelegate::bloomIt(const Picture &image, double radius)
{
    return toolkit::bloom(image, radius);
}

Picture AppDelegate::changeHue(const Picture &image, double angle)
{
    return toolkit::adjustHue(image, angle);
}

Picture AppDelegate::getCheckboard(double squareWidth, double width, double height,
                                   const QColor &first, const QColor &second)
{
    return toolkit::checkerboard(squareWidth, width, height, first, second);
}
