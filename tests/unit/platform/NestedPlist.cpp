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
    // Object 0 is the array, whose count follows as a four-byte integer; every one of its
    // one-byte references names object 1, the integer 0. Offsets take four bytes.
    QByteArray bytes = "bplist00";
    const quint64 arrayOffset = quint64(bytes.size());
    bytes.append(char(0xAF));
    bytes.append(char(0x12));
    appendBigEndian(bytes, quint64(count), 4);
    bytes.append(QByteArray(count, char(1)));
    const quint64 integerOffset = quint64(bytes.size());
    bytes.append(char(0x10));
    bytes.append(char(0));
    const quint64 table = quint64(bytes.size());
    appendBigEndian(bytes, arrayOffset, 4);
    appendBigEndian(bytes, integerOffset, 4);
    bytes.append(QByteArray(6, '\0'));
    bytes.append(char(4)); // offset size
    bytes.append(char(1)); // reference size
    appendBigEndian(bytes, 2, 8);
    appendBigEndian(bytes, 0, 8);
    appendBigEndian(bytes, table, 8);
    return bytes;
}

} // namespace testsupport
