#include "store/StoredNumbers.h"

#include "toolkit/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace store {

float leadingFloat(QStringView text)
{
    // A stored number too large for a float reads as 0, never as an infinity.
    const float value = toolkit::leadingFloat(text);
    return std::isfinite(value) ? value : 0.f;
}

int leadingInt(QStringView text)
{
    // The whole part of the leading number, saturated at the int range. An exponent does not
    // count: "1e3" gives 1, as "1.5" gives 1.
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'e' && text[end] != u'E')
        ++end;
    const double value = std::trunc(toolkit::leadingDouble(text.first(end)));
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

QString floatText(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    char buffer[64];
    // %g with 7 digits: the digits a float holds, trailing zeros dropped.
    const auto [end, error]
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (error != std::errc())
        return QStringLiteral("0");
    QString text = QString::fromLatin1(buffer, end - buffer);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace store
