#pragma once

#include <QString>
#include <QStringView>

// Numbers typed into controls and stored as text. Reading takes the leading numeric part of the
// text in the C locale ('.' always): optional leading blanks, an optional sign, digits with an
// optional fraction and exponent; 0 when the text does not begin with a number. "inf", "nan" and
// hexadecimal forms are not numbers. Never depends on the process locale.
namespace toolkit {

double leadingDouble(QStringView text);
float leadingFloat(QStringView text);

} // namespace toolkit
