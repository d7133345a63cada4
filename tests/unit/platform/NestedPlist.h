#pragma once

#include <QByteArray>

// Property lists of one-element arrays nested depth levels deep, built byte by byte: the shape
// that overflows a recursive parser's stack.
namespace testsupport {

QByteArray nestedXmlPlist(int depth);
QByteArray nestedBinaryPlist(int depth);

// One array of count values: count true elements in XML; count references to one shared
// integer in binary.
QByteArray wideXmlPlist(int count);
QByteArray wideBinaryPlist(int count);

} // namespace testsupport
