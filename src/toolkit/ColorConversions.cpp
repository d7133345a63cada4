/*
 * Converts between Color's 0 to 1 components and other forms: hexadecimal text, integers, small
 * colour numbers and the pixels of a picture. Reading text and numbers always yields some colour,
 * with black for what is not understood, so a caller who must tell bad text apart checks it
 * beforehand. Only pixelColor() can report failure.
 */
#include "toolkit/ColorConversions.h"

#include "platform/Log.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// A component x 255 cut toward zero; NaN and values outside 0..1 end inside 0..255.
int byteOf(double component)
{
    // The negated test also catches NaN, which must not reach the conversion to int.
    if (!(component > 0))
        return 0;
    // The cap comes before the cast, since casting a double too large for int is undefined. 0.5
    // gives 127.5 and so 127.
    return int(std::min(255.0, component * 255.0));
}

} // namespace

QString hexStringForColor(const Color &color)
{
    // Alpha is left out. {1, 0.5, 0} becomes "FF7F00"; the zero padding keeps each component at
    // two digits.
    return QStringLiteral("%1%2%3")
        .arg(byteOf(color.red), 2, 16, QLatin1Char('0'))
        .arg(byteOf(color.green), 2, 16, QLatin1Char('0'))
        .arg(byteOf(color.blue), 2, 16, QLatin1Char('0'))
        .toUpper();
}

Color colorFromHexText(const QString &text)
{
    // The leading hexadecimal number, as a scanner reads it: white space skipped, an optional
    // 0x prefix, the digits that follow; a value beyond 32 bits saturates.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    // The prefix is skipped only when a digit follows it; otherwise the "0" is read as the number
    // and the scan stops at the "x".
    if (text.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0 && i + 2 < text.size()
        && hexDigit(text.at(i + 2)) >= 0)
        i += 2;
    quint64 value = 0;
    // Capping at each step keeps value * 16 + 15 well inside 64 bits, however long the text is.
    for (; i < text.size() && hexDigit(text.at(i)) >= 0; ++i)
        value = std::min<quint64>(0xFFFFFFFFu, value * 16 + quint64(hexDigit(text.at(i))));
    // Only the low 24 bits count: "FF8000" gives red 1, green 128/255 and blue 0. Text without
    // leading digits gives black.
    return {double((value >> 16) & 0xFF) / 255.0, double((value >> 8) & 0xFF) / 255.0,
            double(value & 0xFF) / 255.0, 1.0};
}

bool isHexColorText(const QString &text)
{
    // Capitals only: "FF8000" and "#F80" pass, "ff8000" and "#FF8000" do not.
    static const QRegularExpression pattern(QStringLiteral("\\A(?:[0-9A-F]{6}|#[0-9A-F]{3})\\z"));
    return pattern.match(text).hasMatch();
}

std::optional<Color> pixelColor(const Picture &picture, double x, double y)
{
    const double column = std::trunc(x);
    const double row = std::trunc(y);
    // The range is tested on doubles, before the casts to int, and the negated tests refuse NaN.
    // Truncation goes toward zero, so -0.5 still reads column 0.
    if (picture.isNull() || !(column >= 0) || !(row >= 0) || column >= picture.image.width()
        || row >= picture.image.height()) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("No pixel at %1, %2").arg(x).arg(y);
        return std::nullopt;
    }
    const QRgb pixel = qUnpremultiply(picture.image.pixel(int(column), int(row)));
    return Color {qRed(pixel) / 255.0, qGreen(pixel) / 255.0, qBlue(pixel) / 255.0,
                  qAlpha(pixel) / 255.0};
}

Color colorFromIntegers(qint64 red, qint64 green, qint64 blue, qint64 alpha)
{
    // Alpha runs from 0 to 100, the others from 0 to 255: an alpha of 50 gives 0.5. Values outside
    // are not cut, and the division is in single precision, so a result may differ slightly from
    // the same fraction computed in double.
    return {double(float(red) / 255.0f), double(float(green) / 255.0f),
            double(float(blue) / 255.0f), double(float(alpha) / 100.0f)};
}

Color basicColor(qint64 number)
{
    switch (number) {
    case 1:
        return {1, 1, 1, 1};
    case 2:
        return {1, 0, 0, 1};
    case 3:
        return {0, 0, 1, 1};
    default:
        return {0, 0, 0, 1};
    }
}

} // namespace toolkit
