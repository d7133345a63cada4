#include "NestedPlist.h"

#include <QList>

namespace testsupport {

QByteArray nestedXmlPlist(int depth)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    xml += QByteArray("<array>").repeated(depth);
    xml += QByteArray("</array>").repeated(depth);
    xml += "</plist>\n";
    return xml;
}

namespace {

void appendBigEndian(QByteArray &bytes, quint64 value, int size)
{
    for (int k = size - 1; k >= 0; --k)
        bytes.append(char((value >> (8 * k)) & 0xff));
}

} // namespace

QByteArray nestedBinaryPlist(int depth)
{
    // Object i is an array holding object i + 1; the last one is empty. References and offsets
    // take four bytes.
    QByteArray bytes = "bplist00";
    QList<quint64> offsets;
    for (int i = 0; i < depth; ++i) {
        offsets.append(quint64(bytes.size()));
        if (i + 1 < depth) {
            bytes.append(char(0xA1));
            appendBigEndian(bytes, quint64(i + 1), 4);
        } else {
            bytes.append(char(0xA0));
        }
    }
    const quint64 table = quint64(bytes.size());
    for (const quint64 offset : offsets)
        appendBigEndian(bytes, offset, 4);
    bytes.append(QByteArray(6, '\0'));
    bytes.append(char(4)); // offset size
    bytes.append(char(4)); // reference size
    appendBigEndian(bytes, quint64(depth), 8);
    appendBigEndian(bytes, 0, 8);
    appendBigEndian(bytes, table, 8);
    return bytes;
}

QByteArray wideXmlPlist(int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>";
    xml += QByteArray("<true/>").repeated(count);
    xml += "</array></plist>\n";
    return xml;
}

QByteArray wideBinaryPlist(int count)
{
    return sharingBinaryPlist(count, {QByteArray("\x10\x00", 2)}); // the integer 0
}

QByteArray sharingBinaryPlist(int count, const QList<QByteArray> &objects)
{
    // Object 0 is the array, whose count follows as a four-byte integer; every one of its
    // one-byte references names object 1. Offsets take four bytes.
    QByteArray bytes = "bplist00";
    QList<quint64> offsets {quint64(bytes.size())};
    bytes.append(char(0xAF));
    bytes.append(char(0x12));
    appendBigEndian(bytes, quint64(count), 4);
    bytes.append(QByteArray(count, char(1)));
    for (const QByteArray &object : objects) {
        offsets.append(quint64(bytes.size()));
        bytes.append(object);
    }
    const quint64 table = quint64(bytes.size());
    for (const quint64 offset : offsets)
        appendBigEndian(bytes, offset, 4);
    bytes.append(QByteArray(6, '\0'));
    bytes.append(char(4)); // offset size
    bytes.append(char(1)); // reference size
    appendBigEndian(bytes, quint64(offsets.size()), 8);
    appendBigEndian(bytes, 0, 8);
    appendBigEndian(bytes, table, 8);
    return bytes;
}

namespace {

// A marker whose length follows as a four-byte integer.
QByteArray counted(int type, qsizetype length)
{
    QByteArray bytes;
    bytes.append(char((type << 4) | 0x0F));
    bytes.append(char(0x12));
    appendBigEndian(bytes, quint64(length), 4);
    return bytes;
}

} // namespace

QByteArray binaryText(const QByteArray &ascii)
{
    return counted(0x5, ascii.size()) + ascii;
}

QByteArray binaryData(const QByteArray &data)
{
    return counted(0x4, data.size()) + data;
}

QByteArray binaryUtf16Text(const QString &text)
{
    QByteArray bytes = counted(0x6, text.size());
    for (const QChar unit : text)
        appendBigEndian(bytes, unit.unicode(), 2);
    return bytes;
}

} // namespace testsupport
