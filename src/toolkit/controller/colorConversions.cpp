// The controller's colour conversions; colours cross as QColor, computed as Color.
#include "AppDelegate.h"

#include "toolkit/ColorConversions.h"

QString AppDelegate::getHexStringForColor(const QColor &color)
{
    return toolkit::hexStringForColor(Color::fromQColor(color));
}

QColor AppDelegate::convertHTMLtoRGBColor(const QString &text)
{
    return toolkit::colorFromHexText(text).toQColor();
}

bool AppDelegate::isValidHexadecimal(const QString &text)
{
    return toolkit::isHexColorText(text);
}

QColor AppDelegate::getRGBAsFromImage_atX_atY(const Picture &picture, double x, double y)
{
    const std::optional<Color> color = toolkit::pixelColor(picture, x, y);
    return color ? color->toQColor() : QColor();
}

QColor AppDelegate::NSColorToCGColor(const QColor &color)
{
    return color.toRgb();
}

QColor AppDelegate::makeColor(qint64 red, qint64 green, qint64 blue, qint64 alpha)
{
    return toolkit::colorFromIntegers(red, green, blue, alpha).toQColor();
}

QColor AppDelegate::getBasicColor(qint64 number)
{
    return toolkit::basicColor(number).toQColor();
}
