#include "toolkit/ImageDensity.h"

#include <cmath>
#include <cstdint>

namespace toolkit {

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;
constexpr double kInchesPerCentimetre = 1 / 2.54;

// Reads numbers of either byte order from a span of the data; every read checks its bounds.
class Bytes
{
public:
    Bytes(const QByteArray &data, qsizetype begin, qsizetype end, bool bigEndian)
        : m_data(data), m_begin(begin), m_end(end), m_bigEndian(bigEndian)
    {
    }

    qsizetype size() const { return m_end - m_begin; }
    bool has(qsizetype offset, qsizetype length) const
    {
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }
    uint8_t u8(qsizetype offset) const { return uint8_t(m_data.at(m_begin + offset)); }
    uint32_t unsignedAt(qsizetype offset, int length) const
    {
        uint32_t value = 0;
        for (int i = 0; i < length; ++i) {
            const int index = m_bigEndian ? i : length - 1 - i;
            value = (value << 8) | u8(offset + index);
        }
        return value;
    }
    bool matches(qsizetype offset, const char *text, qsizetype length) const
    {
        return has(offset, length)
            && m_data.mid(m_begin + offset, length) == QByteArray(text, length);
    }

private:
    const QByteArray &m_data;
    qsizetype m_begin, m_end;
    bool m_bigEndian;
};

// Dots per inch from dots per unit; a whole number when the rest lies within one dot per metre,
// what a writer loses rounding or cutting a whole dots-per-inch value to its unit.
double toDotsPerInch(double perUnit, double unitsPerInch)
{
    const double dpi = perUnit * unitsPerInch;
    const double whole = std::round(dpi);
    const double dotPerMetre = 1 / kInchesPerMetre;
    return std::abs(dpi - whole) <= dotPerMetre ? whole : dpi;
}

std::optional<QSizeF> density(double x, double y, double unitsPerInch)
{
    if (!(x > 0) || !(y > 0) || !std::isfinite(x) || !std::isfinite(y))
        return {};
    return QSizeF(toDotsPerInch(x, unitsPerInch), toDotsPerInch(y, unitsPerInch));
}

std::optional<QSizeF> pngDensity(const QByteArray &data)
{
    const Bytes bytes(data, 0, data.size(), true);
    qsizetype at = 8;
    while (bytes.has(at, 8)) {
        const qsizetype length = bytes.unsignedAt(at, 4);
        if (bytes.matches(at + 4, "IDAT", 4) || bytes.matches(at + 4, "IEND", 4))
            return {};
        if (!bytes.has(at + 8, length))
            return {};
        if (bytes.matches(at + 4, "pHYs", 4)) {
            // Pixels per unit across and down, then the unit: 1 the metre, 0 only an aspect.
            if (length < 9 || bytes.u8(at + 16) != 1)
                return {};
            return density(bytes.unsignedAt(at + 8, 4), bytes.unsignedAt(at + 12, 4),
                           1 / kInchesPerMetre);
        }
        at += 8 + length + 4;
    }
    return {};
}

// The resolution tags of a TIFF structure's first directory (a TIFF file, or a JPEG's EXIF).
std::optional<QSizeF> tiffDensity(const QByteArray &data, qsizetype begin, qsizetype end)
{
    const Bytes probe(data, begin, end, false);
    if (!probe.has(0, 8))
        return {};
    bool bigEndian = false;
    if (probe.matches(0, "MM", 2))
        bigEndian = true;
    else if (!probe.matches(0, "II", 2))
        return {};
    const Bytes bytes(data, begin, end, bigEndian);
    if (bytes.unsignedAt(2, 2) != 42)
        return {};
    const qsizetype directory = bytes.unsignedAt(4, 4);
    if (!bytes.has(directory, 2))
        return {};
    const int entries = int(bytes.unsignedAt(directory, 2));
    std::optional<double> x, y;
    int unit = 2; // inches when the tag is missing
    for (int i = 0; i < entries; ++i) {
        const qsizetype entry = directory + 2 + 12 * qsizetype(i);
        if (!bytes.has(entry, 12))
            return {};
        const uint32_t tag = bytes.unsignedAt(entry, 2);
        const uint32_t type = bytes.unsignedAt(entry + 2, 2);
        const auto number = [&]() -> std::optional<double> {
            switch (type) {
            case 3: // short, in the entry itself
                return double(bytes.unsignedAt(entry + 8, 2));
            case 4: // long
                return double(bytes.unsignedAt(entry + 8, 4));
            case 5: { // rational, at the offset the entry gives
                const qsizetype offset = bytes.unsignedAt(entry + 8, 4);
                if (!bytes.has(offset, 8))
                    return {};
                const uint32_t denominator = bytes.unsignedAt(offset + 4, 4);
                if (denominator == 0)
                    return {};
                return double(bytes.unsignedAt(offset, 4)) / denominator;
            }
            default:
                return {};
            }
        };
        if (tag == 282)
            x = number();
        else if (tag == 283)
            y = number();
        else if (tag == 296) {
            // Only the two units that state a resolution count; any other value, however large,
            // states none.
            const double stated = number().value_or(0);
            unit = stated == 2 || stated == 3 ? int(stated) : 0;
        }
    }
    if (!x || !y)
        return {};
    if (unit == 2)
        return density(*x, *y, 1);
    if (unit == 3)
        return density(*x, *y, 1 / kInchesPerCentimetre);
    return {}; // unit 1: no absolute resolution
}

std::optional<QSizeF> jpegDensity(const QByteArray &data)
{
    const Bytes bytes(data, 0, data.size(), true);
    std::optional<QSizeF> jfif, exif;
    qsizetype at = 2;
    while (bytes.has(at, 2)) {
        if (bytes.u8(at) != 0xFF)
            break;
        const uint8_t marker = bytes.u8(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of picture, or the scan: no headers follow
            break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (!bytes.has(at + 2, 2))
            break;
        const qsizetype length = bytes.unsignedAt(at + 2, 2);
        if (length < 2 || !bytes.has(at + 2, length))
            break;
        const qsizetype body = at + 4;
        const qsizetype bodyLength = length - 2;
        if (marker == 0xE0 && !jfif && bodyLength >= 12 && bytes.matches(body, "JFIF\0", 5)) {
            // Units: 1 dots per inch, 2 dots per centimetre, 0 only an aspect ratio.
            const int unit = bytes.u8(body + 7);
            const double x = bytes.unsignedAt(body + 8, 2);
            const double y = bytes.unsignedAt(body + 10, 2);
            if (unit == 1)
                jfif = density(x, y, 1);
            else if (unit == 2)
                jfif = density(x, y, 1 / kInchesPerCentimetre);
        } else if (marker == 0xE1 && !exif && bodyLength >= 14
                   && bytes.matches(body, "Exif\0\0", 6)) {
            exif = tiffDensity(data, body + 6, body + bodyLength);
        }
        at += 2 + length;
    }
    // The file format's own header first, the camera's record after it.
    return jfif ? jfif : exif;
}

std::optional<QSizeF> bmpDensity(const QByteArray &data)
{
    const Bytes bytes(data, 0, data.size(), false);
    if (!bytes.has(14, 4) || bytes.unsignedAt(14, 4) < 40 || !bytes.has(38, 8))
        return {};
    const int32_t x = int32_t(bytes.unsignedAt(38, 4));
    const int32_t y = int32_t(bytes.unsignedAt(42, 4));
    return density(x, y, 1 / kInchesPerMetre);
}

} // namespace

std::optional<QSizeF> statedDensity(const QByteArray &data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return pngDensity(data);
    if (data.startsWith("\xFF\xD8"))
        return jpegDensity(data);
    if (data.startsWith("II*") || data.startsWith(QByteArray("MM\0*", 4)))
        return tiffDensity(data, 0, data.size());
    if (data.startsWith("BM"))
        return bmpDensity(data);
    return {};
}

} // namespace toolkit
