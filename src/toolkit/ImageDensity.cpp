#include "toolkit/ImageDensity.h"

#include <QtEndian>

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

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

// The bytes of a TIFF structure as the file libtiff reads through the procedures below.
struct MemoryFile
{
    QByteArrayView bytes;
    toff_t at = 0;
};

tmsize_t readMemory(thandle_t handle, void *buffer, tmsize_t size)
{
    auto *file = static_cast<MemoryFile *>(handle);
    const auto length = toff_t(file->bytes.size());
    if (size <= 0 || file->at >= length)
        return 0;
    const toff_t count = std::min(toff_t(size), length - file->at);
    std::memcpy(buffer, file->bytes.data() + file->at, size_t(count));
    file->at += count;
    return tmsize_t(count);
}

tmsize_t writeNothing(thandle_t, void *, tmsize_t)
{
    return -1;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence)
{
    auto *file = static_cast<MemoryFile *>(handle);
    const toff_t base = whence == SEEK_CUR ? file->at
        : whence == SEEK_END               ? toff_t(file->bytes.size())
                                           : 0;
    file->at = base + offset;
    return file->at;
}

int closeNothing(thandle_t)
{
    return 0;
}

toff_t sizeOfMemory(thandle_t handle)
{
    return toff_t(static_cast<MemoryFile *>(handle)->bytes.size());
}

int mapNothing(thandle_t, void **, toff_t *)
{
    return 0;
}

void unmapNothing(thandle_t, void *, toff_t) { }

// Damaged files are the rule here, not news: libtiff's complaints about them are dropped.
int ignoreMessage(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

struct CloseTiff
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};
struct FreeOpenOptions
{
    void operator()(TIFFOpenOptions *options) const { TIFFOpenOptionsFree(options); }
};

// A directory holds a few hundred kilobytes at the most; more is a damaged count.
constexpr tmsize_t kLargestAllocation = 8 * 1024 * 1024;

// The first value of a tag as the file states it: a short, a long or a rational.
std::optional<double> statedNumber(TIFF *tiff, uint32_t tag)
{
    const TIFFField *field = TIFFFindField(tiff, tag, TIFF_ANY);
    uint32_t count = 0;
    const void *values = nullptr;
    if (!field || !TIFFFieldPassCount(field) || TIFFFieldSetGetCountSize(field) != 4
        || !TIFFGetField(tiff, tag, &count, &values) || count == 0 || !values)
        return {};
    const int size = TIFFFieldSetGetSize(field);
    switch (TIFFFieldDataType(field)) {
    case TIFF_SHORT:
        return size == 2 ? std::optional(double(*static_cast<const uint16_t *>(values)))
                         : std::nullopt;
    case TIFF_LONG:
        return size == 4 ? std::optional(double(*static_cast<const uint32_t *>(values)))
                         : std::nullopt;
    case TIFF_RATIONAL:
        if (size == 4)
            return double(*static_cast<const float *>(values));
        return size == 8 ? std::optional(*static_cast<const double *>(values)) : std::nullopt;
    default:
        return {};
    }
}

// The resolution tags of a TIFF structure's first directory (a TIFF file, or a JPEG's EXIF).
// An EXIF record's directory lacks the fields libtiff asks of a picture's, so the header is
// opened alone and the directory read as a custom one: the resolution tags, not of the EXIF
// set, come as the file states them, and the rules below are this reader's own.
std::optional<QSizeF> tiffDensity(const QByteArray &data, qsizetype begin, qsizetype end)
{
    MemoryFile file {QByteArrayView(data).sliced(begin, end - begin)};
    const std::unique_ptr<TIFFOpenOptions, FreeOpenOptions> options(TIFFOpenOptionsAlloc());
    if (!options)
        return {};
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), ignoreMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreMessage, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kLargestAllocation);
    const std::unique_ptr<TIFF, CloseTiff> tiff(
        TIFFClientOpenExt("density", "rhm", &file, readMemory, writeNothing, seekMemory,
                          closeNothing, sizeOfMemory, mapNothing, unmapNothing, options.get()));
    if (!tiff || TIFFIsBigTIFF(tiff.get()))
        return {};
    const char *offsetBytes = file.bytes.data() + 4; // the header holds 8 bytes when it opened
    const toff_t directory = TIFFIsBigEndian(tiff.get()) ? qFromBigEndian<quint32>(offsetBytes)
                                                         : qFromLittleEndian<quint32>(offsetBytes);
    TIFFCreateDirectory(tiff.get());
    if (!TIFFReadEXIFDirectory(tiff.get(), directory))
        return {};
    const std::optional<double> x = statedNumber(tiff.get(), TIFFTAG_XRESOLUTION);
    const std::optional<double> y = statedNumber(tiff.get(), TIFFTAG_YRESOLUTION);
    if (!x || !y)
        return {};
    // Inches when the tag is missing. Only the two units that state a resolution count; any
    // other value, however large, or one that cannot be read states none.
    const bool unitStated = TIFFFindField(tiff.get(), TIFFTAG_RESOLUTIONUNIT, TIFF_ANY);
    const double unit = unitStated ? statedNumber(tiff.get(), TIFFTAG_RESOLUTIONUNIT).value_or(0)
                                   : double(RESUNIT_INCH);
    if (unit == RESUNIT_INCH)
        return density(*x, *y, 1);
    if (unit == RESUNIT_CENTIMETER)
        return density(*x, *y, 1 / kInchesPerCentimetre);
    return {}; // no unit: no absolute resolution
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
