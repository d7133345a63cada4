#pragma once

#include <QColor>

// A calibrated RGB colour with alpha, components 0..1, kept in double precision; it becomes a
// QColor only where it is drawn.
struct Color
{
    double red = 0, green = 0, blue = 0, alpha = 1;

    QColor toQColor() const
    {
        return QColor::fromRgbF(float(red), float(green), float(blue), float(alpha));
    }
    static Color fromQColor(const QColor &color)
    {
        const QColor rgb = color.toRgb();
        return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
    }

    friend bool operator==(const Color &, const Color &) = default;
};
