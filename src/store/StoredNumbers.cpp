#include "store/StoredNumbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace store {

namespace {

// The ASCII characters of the leading number, or empty: [+-]digits[.digits][e[+-]digits].
std::string leadingNumber(QStringView text, bool wholeOnly)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
        ++i;
    std::string out;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            out += '-';
        ++i;
    }
    const auto isDigit
        = [&](qsizetype at) { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    bool digits = false;
    for (; isDigit(i); ++i, digits = true)
        out += char(text[i].unicode());
    if (wholeOnly)
        return digits ? out : std::string();
    if (i < text.size() && text[i] == u'.') {
        std::string fraction = ".";
        qsizetype j = i + 1;
        for (; isDigit(j); ++j)
            fraction += char(text[j].unicode());
        if (digits || fraction.size() > 1) {
            out += fraction;
            digits = true;
            i = j;
        }
    }
    if (!digits)
        return {};
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            exponent += char(text[j++].unicode());
        const qsizetype first = j;
        for (; isDigit(j); ++j)
            exponent += char(text[j].unicode());
        if (j > first)
            out += exponent;
    }
    return out;
}

} // namespace

float leadingFloat(QStringView text)
{
    const std::string number = leadingNumber(text, false);
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    if (error != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

int leadingInt(QStringView text)
{
    const std::string number = leadingNumber(text, true);
    if (number.empty())
        return 0;
    long long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return number.front() == '-' ? INT_MIN : INT_MAX;
    if (error != std::errc())
        return 0;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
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
