#include "toolkit/JpegEncoder.h"
#include "toolkit/ParallelParts.h"

#include "platform/Log.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {

namespace {

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// compress call, which holds no object with a destructor.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

void noOutput(j_common_ptr) { }

// The rows from..to of the picture as a JPEG of its own. The output is malloc'ed by libjpeg's
// memory destination. False with the message set on failure.
bool compress(const QImage &image, int from, int to, int quality, unsigned char **out,
              unsigned long *size, ErrorManager &errors)
{
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = errorExit;
    errors.base.output_message = noOutput;
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(to - from);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX; // QRgb in memory on a little-endian machine
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // The standard Huffman tables, never ones fitted to a strip: the strips are joined into one
    // scan under the first strip's tables, which must therefore be every strip's.
    info.optimize_coding = FALSE;
    if (quality >= kFullChromaQuality) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    const int dpmX = image.dotsPerMeterX(), dpmY = image.dotsPerMeterY();
    if (dpmX > 0 && dpmY > 0) {
        info.density_unit = 1; // dots an inch, 16 bits: a denser picture states the most it can
        info.X_density = UINT16(std::clamp(std::lround(dpmX * 0.0254), 1L, 65535L));
        info.Y_density = UINT16(std::clamp(std::lround(dpmY * 0.0254), 1L, 65535L));
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(from + int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// A strip of rows encoded on its own: the whole file libjpeg made for it.
struct Strip
{
    int from = 0, to = 0;
    QByteArray file;
    QByteArray error;
};

void compressStrip(const QImage &image, int quality, Strip &strip)
{
    ErrorManager errors {};
    unsigned char *out = nullptr;
    unsigned long size = 0;
    if (compress(image, strip.from, strip.to, quality, &out, &size, errors))
        strip.file = QByteArray(reinterpret_cast<const char *>(out), qsizetype(size));
    else
        strip.error = errors.message;
    std::free(out);
}

// Where the entropy-coded data of a file libjpeg made starts (after its one scan header), and
// where its frame header is; -1 when the markers are not as expected.
struct Layout
{
    qsizetype frame = -1; // the SOF0 marker
    qsizetype scan = -1; // the SOS marker
    qsizetype data = -1; // the first byte after the scan header
    // The quantisation and Huffman tables and the frame header less its height: what the
    // entropy-coded data is read with.
    QByteArray coding;
};

Layout layoutOf(const QByteArray &file)
{
    Layout layout;
    qsizetype at = 2; // after SOI
    while (at + 4 <= file.size() && uchar(file[at]) == 0xff) {
        const int marker = uchar(file[at + 1]);
        const qsizetype length = (qsizetype(uchar(file[at + 2])) << 8) | uchar(file[at + 3]);
        if (marker == 0xc0) {
            layout.frame = at;
            layout.coding += file.mid(at, 5) + file.mid(at + 7, length - 5);
        }
        if (marker == 0xdb || marker == 0xc4)
            layout.coding += file.mid(at, 2 + length);
        if (marker == 0xda) {
            layout.scan = at;
            layout.data = at + 2 + length;
            break;
        }
        at += 2 + length;
    }
    if (layout.frame < 0 || layout.data < 0 || layout.data + 2 > file.size())
        return {};
    return layout;
}

// True when every strip's data is coded as the first strip's is, so that it can be read under
// the first strip's headers.
bool codedAlike(const std::vector<Strip> &strips)
{
    const QByteArray first = layoutOf(strips.front().file).coding;
    return std::all_of(strips.begin() + 1, strips.end(), [&first](const Strip &strip) {
        return layoutOf(strip.file).coding == first;
    });
}

// The strips' files joined into one: the first file's headers with the whole height and a
// restart interval of one strip, then each strip's entropy-coded data, a restart marker
// between two strips (the decoder starts afresh there, as each strip's encoder did).
QByteArray joinStrips(const std::vector<Strip> &strips, int height, int mcusAStrip)
{
    const Layout first = layoutOf(strips.front().file);
    if (first.data < 0)
        return {};
    QByteArray joined = strips.front().file.left(first.scan);
    joined[first.frame + 5] = char(height >> 8);
    joined[first.frame + 6] = char(height);
    const char restart[6] = {char(0xff), char(0xdd), 0, 4, char(mcusAStrip >> 8), char(mcusAStrip)};
    joined.append(restart, 6);
    joined.append(strips.front().file.mid(first.scan, first.data - first.scan));
    for (size_t i = 0; i < strips.size(); ++i) {
        const QByteArray &file = strips[i].file;
        const Layout layout = i == 0 ? first : layoutOf(file);
        if (layout.data < 0)
            return {};
        joined.append(file.constData() + layout.data, file.size() - 2 - layout.data);
        if (i + 1 < strips.size()) {
            const char marker[2] = {char(0xff), char(0xd0 + i % 8)};
            joined.append(marker, 2);
        }
    }
    joined.append("\xff\xd9", 2);
    return joined;
}

// Strips of whole MCU rows, about a tenth of a full-HD picture each, the restart interval
// within its 16-bit limit. The strips depend on the picture alone, not on the cores.
std::vector<Strip> stripsOf(QSize size, int quality, int &mcusAStrip)
{
    const int mcuSide = quality >= kFullChromaQuality ? 8 : 16;
    const int mcusARow = (size.width() + mcuSide - 1) / mcuSide;
    const int mcuRows = std::clamp(128 / mcuSide, 1, 65535 / mcusARow);
    mcusAStrip = mcusARow * mcuRows;
    std::vector<Strip> strips;
    for (int from = 0; from < size.height(); from += mcuRows * mcuSide)
        strips.push_back(Strip {from, std::min(size.height(), from + mcuRows * mcuSide), {}, {}});
    return strips;
}

} // namespace

const int jpegMaxSide = JPEG_MAX_DIMENSION;

QByteArray encodeJpeg(const QImage &source, int quality)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "rows are handed over as BGRX bytes");
    if (source.isNull() || source.width() > jpegMaxSide || source.height() > jpegMaxSide) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("JPEG: no picture, or one too large for the format");
        return {};
    }
    const QImage image = source.format() == QImage::Format_RGB32
        ? source
        : source.convertToFormat(QImage::Format_RGB32);
    quality = std::clamp(quality, 0, 100);
    int mcusAStrip = 0;
    std::vector<Strip> strips = stripsOf(image.size(), quality, mcusAStrip);

    // Several cores on independent strips.
    runParts(int(strips.size()),
             [&](int part) { compressStrip(image, quality, strips[size_t(part)]); });
    for (const Strip &strip : strips) {
        if (strip.file.isEmpty()) {
            qCWarning(platform::lcToolkit).noquote()
                << QLatin1String("JPEG: ") + QLatin1String(strip.error);
            return {};
        }
    }
    if (strips.size() == 1)
        return strips.front().file;
    if (!codedAlike(strips)) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("JPEG: the strips are coded with tables of their own; encoding the "
                              "picture in one piece");
        Strip whole {0, image.height(), {}, {}};
        compressStrip(image, quality, whole);
        if (whole.file.isEmpty())
            qCWarning(platform::lcToolkit).noquote()
                << QLatin1String("JPEG: ") + QLatin1String(whole.error);
        return whole.file;
    }
    const QByteArray joined = joinStrips(strips, image.height(), mcusAStrip);
    if (joined.isEmpty())
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("JPEG: unexpected markers in the encoded strips");
    return joined;
}

} // namespace toolkit
