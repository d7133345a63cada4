/*
 * Converts between numbers and text with no locale involved. Reading scans the digits by hand and
 * saturates at the 64-bit limits; both writers share one to_chars call and differ in format and
 * precision.
 */
#include "toolkit/NumberTexts.h"

#include <array>
#include <charconv>
#include <limits>

namespace toolkit {

namespace {

QString charsText(double value, std::chars_format format, int precision)
{
    std::array<char, 400> buffer {}; // DBL_MAX in fixed notation needs 309 digits
    const auto [end, error]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    // A result longer than the buffer, as with hundreds of decimals, gives a null string.
    if (error != std::errc())
        return {};
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

} // namespace

qint64 leadingInt64(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Accumulated as a negative number, whose range reaches the smallest 64-bit value.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    bool saturated = false;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const int digit = text[i].unicode() - '0';
        // Tests before multiplying, as signed overflow is undefined. At -922337203685477580 a
        // digit 8 passes and reaches the lowest value exactly; a 9 raises the bound to
        // -922337203685477579 and saturates.
        if (value < (lowest + digit) / 10) {
            saturated = true;
            break;
        }
        value = value * 10 - digit;
    }
    if (negative)
        return saturated ? lowest : value;
    // The lowest value has no positive counterpart, so negating it would overflow.
    if (saturated || value == lowest)
        return std::numeric_limits<qint64>::max();
    return -value;
}

QString formatFixed(double value, int decimals)
{
    return charsText(value, std::chars_format::fixed, decimals);
}

QString formatGeneral(double value)
{
    return charsText(value, std::chars_format::general, 6);
}

} // namespace toolkit
