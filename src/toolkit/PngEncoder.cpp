#include "toolkit/PngEncoder.h"
#include "toolkit/ParallelParts.h"

#include "platform/Log.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace toolkit {

namespace {

// One level below zlib's default: on screenshots the file stays within 2 % of the default's
// size, and the level is the larger part of the time.
constexpr int kLevel = 5;
constexpr qsizetype kBandBytes = 512 * 1024; // filtered bytes a band aims at
constexpr qsizetype kWindowBytes = 32768; // what deflate may refer back to
void putUint32(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void putChunk(QByteArray &out, const char type[4], const char *data, qsizetype size)
{
    putUint32(out, quint32(size));
    out.append(type, 4);
    out.append(data, size);
    uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(type), 4);
    if (size > 0) // zlib gives 0 for no buffer, not the running value
        crc = crc32_z(crc, reinterpret_cast<const Bytef *>(data), size_t(size));
    putUint32(out, quint32(crc));
}

// The picture's rows as PNG filtered rows: a filter byte, then the filtered samples.
class RowFilter
{
public:
    RowFilter(const QImage &image, bool withAlpha)
        : m_image(image),
          m_channels(withAlpha ? 4 : 3),
          m_rowBytes(qsizetype(image.width()) * m_channels),
          m_width(image.width())
    {
    }
    qsizetype filteredRowBytes() const { return m_rowBytes + 1; }

    // Appends the filtered rows from to to (exclusive) to out.
    void filterRows(int from, int to, std::vector<uchar> &out) const
    {
        const auto rowBytes = static_cast<size_t>(m_rowBytes);
        std::vector<uchar> previous(rowBytes, 0), current(rowBytes), trials(5 * rowBytes);
        if (from > 0)
            samples(from - 1, previous.data());
        for (int y = from; y < to; ++y) {
            samples(y, current.data());
            const size_t start = out.size();
            out.resize(start + size_t(filteredRowBytes()));
            chooseFilter(current.data(), previous.data(), trials.data(), out.data() + start);
            std::swap(previous, current);
        }
    }

private:
    // One row as RGB or RGBA bytes.
    void samples(int y, uchar *out) const
    {
        const auto *row = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        const int width = m_width;
        if (m_channels == 3) {
            for (int x = 0; x < width; ++x, out += 3) {
                out[0] = uchar(qRed(row[x]));
                out[1] = uchar(qGreen(row[x]));
                out[2] = uchar(qBlue(row[x]));
            }
        } else {
            for (int x = 0; x < width; ++x, out += 4) {
                out[0] = uchar(qRed(row[x]));
                out[1] = uchar(qGreen(row[x]));
                out[2] = uchar(qBlue(row[x]));
                out[3] = uchar(qAlpha(row[x]));
            }
        }
    }

    // The five filters of the format into out[0..4] (the type byte left out). Plain loops over
    // the bytes past the first pixel, which the compiler turns into vector code.
    void applyFilters(const uchar *row, const uchar *above, uchar *const out[5]) const
    {
        const qsizetype n = m_rowBytes, bpp = m_channels;
        std::copy(row, row + n, out[0]);
        for (qsizetype i = 0; i < bpp; ++i) {
            out[1][i] = row[i];
            out[2][i] = uchar(row[i] - above[i]);
            out[3][i] = uchar(row[i] - (above[i] >> 1));
            out[4][i] = uchar(row[i] - above[i]); // Paeth with a = c = 0 predicts b
        }
        for (qsizetype i = bpp; i < n; ++i)
            out[1][i] = uchar(row[i] - row[i - bpp]);
        for (qsizetype i = bpp; i < n; ++i)
            out[2][i] = uchar(row[i] - above[i]);
        for (qsizetype i = bpp; i < n; ++i)
            out[3][i] = uchar(row[i] - ((row[i - bpp] + above[i]) >> 1));
        for (qsizetype i = bpp; i < n; ++i) {
            const int a = row[i - bpp], b = above[i], c = above[i - bpp];
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            const int predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            out[4][i] = uchar(row[i] - predicted);
        }
    }

    quint32 magnitude(const uchar *bytes) const
    {
        quint32 sum = 0;
        for (qsizetype i = 0; i < m_rowBytes; ++i)
            sum += quint32(std::abs(int(static_cast<signed char>(bytes[i]))));
        return sum;
    }

    // The usual adaptive choice: the filter whose bytes, read as signed, have the smallest sum
    // of magnitudes (the first such filter on a tie).
    void chooseFilter(const uchar *row, const uchar *above, uchar *trials, uchar *out) const
    {
        uchar *const filtered[5] = {trials, trials + m_rowBytes, trials + 2 * m_rowBytes,
                                    trials + 3 * m_rowBytes, trials + 4 * m_rowBytes};
        applyFilters(row, above, filtered);
        int best = 0;
        quint32 bestSum = magnitude(filtered[0]);
        for (int type = 1; type < 5; ++type) {
            const quint32 sum = magnitude(filtered[type]);
            if (sum < bestSum) {
                bestSum = sum;
                best = type;
            }
        }
        out[0] = uchar(best);
        std::copy(filtered[best], filtered[best] + m_rowBytes, out + 1);
    }

    const QImage &m_image;
    const int m_channels;
    const qsizetype m_rowBytes;
    const int m_width;
};

// One band of rows, deflated on its own into a piece of the one zlib stream: primed with the
// bytes before it (which the decoder holds in its window), ended on a byte boundary.
struct Band
{
    int from = 0, to = 0;
    bool last = false;
    std::vector<uchar> deflated;
    uLong adler = 0;
    qsizetype length = 0;
    bool ok = false;
};

void deflateBand(const RowFilter &filter, Band &band)
{
    const qsizetype rowBytes = filter.filteredRowBytes();
    const int primingRows
        = band.from == 0 ? 0 : std::min(band.from, int((kWindowBytes + rowBytes - 1) / rowBytes));
    std::vector<uchar> rows;
    rows.reserve(size_t(rowBytes) * size_t(band.to - band.from + primingRows));
    filter.filterRows(band.from - primingRows, band.to, rows);
    const qsizetype primed = qsizetype(primingRows) * rowBytes;
    const qsizetype dictionary = std::min(primed, kWindowBytes);
    band.length = qsizetype(rows.size()) - primed;
    const uchar *input = rows.data() + primed;
    band.adler = adler32_z(adler32(0L, Z_NULL, 0), input, size_t(band.length));

    z_stream z {};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    if (dictionary > 0)
        deflateSetDictionary(&z, input - dictionary, uInt(dictionary));
    band.deflated.resize(deflateBound(&z, uLong(band.length)) + 64);
    z.next_in = const_cast<Bytef *>(input);
    z.avail_in = uInt(band.length);
    z.next_out = band.deflated.data();
    z.avail_out = uInt(band.deflated.size());
    const int flush = band.last ? Z_FINISH : Z_FULL_FLUSH;
    int status = deflate(&z, flush);
    while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0 || band.last)) {
        // Only when the bound was too small: give more room and go on.
        const size_t used = band.deflated.size() - z.avail_out;
        band.deflated.resize(band.deflated.size() * 2);
        z.next_out = band.deflated.data() + used;
        z.avail_out = uInt(band.deflated.size() - used);
        status = deflate(&z, flush);
    }
    band.ok = band.last ? status == Z_STREAM_END : status == Z_OK;
    band.deflated.resize(band.deflated.size() - z.avail_out);
    deflateEnd(&z);
}

std::vector<Band> deflatedBands(const RowFilter &filter, int height)
{
    const int rowsPerBand = int(std::max<qsizetype>(1, kBandBytes / filter.filteredRowBytes()));
    std::vector<Band> bands;
    for (int from = 0; from < height; from += rowsPerBand)
        bands.push_back(Band {from, std::min(height, from + rowsPerBand), false, {}, 0, 0, false});
    bands.back().last = true;

    runParts(int(bands.size()), [&](int part) { deflateBand(filter, bands[size_t(part)]); });
    return bands;
}

} // namespace

QByteArray encodePng(const QImage &source, bool withAlpha)
{
    if (source.isNull())
        return {};
    const QImage::Format wanted = withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const bool direct
        = source.format() == wanted || (!withAlpha && source.format() == QImage::Format_ARGB32);
    const QImage image = direct ? source : source.convertToFormat(wanted);

    const RowFilter filter(image, withAlpha);
    const std::vector<Band> bands = deflatedBands(filter, image.height());
    QByteArray stream;
    qsizetype total = 6;
    for (const Band &band : bands) {
        if (!band.ok) {
            qCWarning(platform::lcToolkit).noquote()
                << QStringLiteral("PNG: could not compress the pixels");
            return {};
        }
        total += qsizetype(band.deflated.size());
    }
    stream.reserve(total);
    stream.append("\x78\x9c", 2); // deflate, 32 KB window, default level
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const Band &band : bands) {
        stream.append(reinterpret_cast<const char *>(band.deflated.data()),
                      qsizetype(band.deflated.size()));
        adler = adler32_combine(adler, band.adler, z_off_t(band.length));
    }
    putUint32(stream, quint32(adler));

    QByteArray file;
    file.reserve(stream.size() + 128);
    file.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    putUint32(header, quint32(image.width()));
    putUint32(header, quint32(image.height()));
    header.append(char(8)); // bits a sample
    header.append(char(withAlpha ? 6 : 2)); // RGBA or RGB
    header.append(3, char(0)); // deflate, adaptive filters, not interlaced
    putChunk(file, "IHDR", header.constData(), header.size());
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray density;
        putUint32(density, quint32(image.dotsPerMeterX()));
        putUint32(density, quint32(image.dotsPerMeterY()));
        density.append(char(1)); // per metre
        putChunk(file, "pHYs", density.constData(), density.size());
    }
    constexpr qsizetype kChunkBytes = 1 << 20;
    for (qsizetype at = 0; at < stream.size(); at += kChunkBytes)
        putChunk(file, "IDAT", stream.constData() + at, std::min(kChunkBytes, stream.size() - at));
    putChunk(file, "IEND", nullptr, 0);
    return file;
}

} // namespace toolkit
