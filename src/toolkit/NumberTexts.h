#pragma once

#include <QString>
#include <QStringView>

// Whole numbers read from text, and numbers written as printf would write them in the C locale,
// whatever locale the process runs in (Qt sets it from the environment).
namespace toolkit {

// The leading whole number of a text: optional leading blanks, an optional sign, digits; 0 when
// the text does not begin with one. A number beyond the 64-bit range gives the nearest limit.
qint64 leadingInt64(QStringView text);

// printf("%0.*f", decimals, value).
QString formatFixed(double value, int decimals);
// printf("%g", value): six significant digits, trailing zeros dropped.
QString formatGeneral(double value);

} // namespace toolkit
