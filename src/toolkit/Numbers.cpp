/*
 * Reads the number a text begins with, for double and float through one template. Blanks and the
 * sign are handled first, then a run of plausible characters is copied to Latin-1 and parsed by
 * from_chars, which ignores the locale.
 */
#include "toolkit/Numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace toolkit {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

template<typename T>
T leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    // Only the characters a decimal number can hold go to the parser, as Latin-1.
    std::string ascii;
    // The sign is kept apart because from_chars rejects a leading plus. A second sign, as in
    // "+-5", then fails the digit test below and gives 0.
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Lets ".5" through but stops "inf", "nan" and a lone point, the first two of which from_chars
    // would accept.
    const bool startsNumber = i < text.size()
        && (isDigit(text[i])
            || (text[i] == QLatin1Char('.') && i + 1 < text.size() && isDigit(text[i + 1])));
    if (!startsNumber)
        return T(0);
    // Only the character set is checked here, not the order: "1-2" is copied whole, and the parser
    // stops after the 1.
    for (; i < text.size() && ascii.size() < 4096; ++i) {
        const QChar c = text[i];
        if (!isDigit(c) && c != QLatin1Char('.') && c != QLatin1Char('e') && c != QLatin1Char('E')
            && c != QLatin1Char('-') && c != QLatin1Char('+'))
            break;
        ascii.push_back(char(c.unicode()));
    }
    T value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the type's range: the parser leaves the value alone; saturate like strtod.
        const bool tiny = ascii.find_first_of("123456789") == std::string::npos
            || ascii.find("e-") != std::string::npos || ascii.find("E-") != std::string::npos;
        value = tiny ? T(0) : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        return T(0);
    }
    return negative ? -value : value;
}

} // namespace

double leadingDouble(QStringView text)
{
    return leadingNumber<double>(text);
}

float leadingFloat(QStringView text)
{
    return leadingNumber<float>(text);
}

} // namespace toolkit
