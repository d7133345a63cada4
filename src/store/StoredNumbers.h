#pragma once

#include <QString>
#include <QStringView>

// Stored values are decimal text. These read and write them the same way whatever locale the
// process runs in (Qt sets the C library's locale from the environment).
namespace store {

// The leading numeric part of a text as a single-precision number, read as typed numbers are
// (toolkit::leadingFloat); 0 when the text does not begin with a number or
// the number does not fit. No "inf", "nan" or hexadecimal.
float leadingFloat(QStringView text);
// The leading whole number ("70.9" gives 70, "12abc" 12), clamped to the int range; 0 when none.
int leadingInt(QStringView text);
// A single-precision number as decimal text with at most 7 significant digits and no exponent
// for window-sized values: 1440.5f gives "1440.5", 100.f gives "100", -0.25f gives "-0.25".
QString floatText(float value);

} // namespace store
