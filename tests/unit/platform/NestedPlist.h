#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Property lists of one-element arrays nested depth levels deep, built byte by byte: the shape
// that overflows a recursive parser's stack.
namespace testsupport {

QByteArray nestedXmlPlist(int depth);
QByteArray nestedBinaryPlist(int depth);

// One array of count values: count true elements in XML; count references to one shared
// integer in binary.
QByteArray wideXmlPlist(int count);
QByteArray wideBinaryPlist(int count);

// A binary list whose top array holds count references to object 1. The objects are given as
// their encoded bytes, objects 1, 2, ... in order; references take one byte, so an object refers
// to another by its number as one byte.
QByteArray sharingBinaryPlist(int count, const QList<QByteArray> &objects);
// Encoded binary objects: an ASCII text, data, a UTF-16 text.
QByteArray binaryText(const QByteArray &ascii);
QByteArray binaryData(const QByteArray &data);
QByteArray binaryUtf16Text(const QString &text);

} // namespace testsupport
