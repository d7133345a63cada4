#pragma once

#include <QByteArray>

// Property lists of one-element arrays nested depth levels deep, built byte by byte: the shape
// that overflows a recursive parser's stack.
namespace testsupport {

QByteArray nestedXmlPlist(int depth);
QByteArray nestedBinaryPlist(int depth);

} // namespace testsupport
