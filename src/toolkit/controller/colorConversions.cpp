// The controller's colour conversions; colours stay doubles (Color) and become QColor only where
// Qt draws them.
#include "AppDelegate.h"

#include "toolkit/ColorConversions.h"

QString AppDelegate::getHexStringForColor(const Color &color)
{
    return toolkit::hexStringForColor(color);
}

Color AppDelegate::convertHTMLtoRGBColor(const QString &text)
{
    return toolkit::colorFromHexText(text);
}

bool AppDelegate::isValidHexadecimal(const QString &text)
{
    return toolkit::isHexColorText(text);
}

std::optional<Color> AppDelegate::getRGBAsFromImage_atX_atY(const Picture &picture, double x,
                                                            double y)
{
    return toolkit::pixelColor(picture, x, y);
}

Color AppDelegate::NSColorToCGColor(const Color &color)
{
    // The drawing colour is the same calibrated RGB colour with its four components.
    return color;
}

Color AppDelegate::makeColor(qint64 red, qint64 green, qint64 blue, qint64 alpha)
{
    return toolkit::colorFromIntegers(red, green, blue, alpha);
}

Color AppDelegate::getBasicColor(qint64 number)
{
    return toolkit::basicColor(number);
}
