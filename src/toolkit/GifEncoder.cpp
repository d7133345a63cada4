#include "toolkit/GifEncoder.h"

#include "platform/Log.h"
#include "toolkit/ParallelParts.h"
#include "toolkit/WorkerPool.h"

#include <gif_lib.h>
#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace toolkit {

namespace {

struct AttrDeleter
{
    void operator()(liq_attr *attr) const { liq_attr_destroy(attr); }
};
struct LiqImageDeleter
{
    void operator()(liq_image *image) const { liq_image_destroy(image); }
};
struct HistogramDeleter
{
    void operator()(liq_histogram *histogram) const { liq_histogram_destroy(histogram); }
};
struct ResultDeleter
{
    void operator()(liq_result *result) const { liq_result_destroy(result); }
};
struct MapDeleter
{
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};
struct GifCloser
{
    void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};

// libimagequant's own OpenMP teams limited to one thread in the calling thread while it lives:
// the bands already keep the cores busy, and on a busy machine idle teams spin and stall.
class OneLibraryThread
{
public:
    OneLibraryThread() : m_before(omp_get_max_threads())
    {
        omp_set_num_threads(quantizerTeamThreads);
    }
    ~OneLibraryThread() { omp_set_num_threads(m_before); }
    OneLibraryThread(const OneLibraryThread &) = delete;
    OneLibraryThread &operator=(const OneLibraryThread &) = delete;

private:
    const int m_before;
};

struct Rgba
{
    unsigned char r, g, b, a;
};

int appendBytes(GifFileType *gif, const GifByteType *bytes, int count)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), count);
    return count;
}

// The RGBA pixels (not premultiplied) with alpha made all or nothing, since GIF knows only one
// transparent colour. Read straight from the 32-bit formats; an opaque pixel needs no division.
// anyClear tells whether any pixel became transparent.
std::vector<Rgba> binaryAlphaPixels(const QImage &source, bool &anyClear)
{
    anyClear = false;
    const QImage::Format format = source.format();
    const bool direct = format == QImage::Format_ARGB32_Premultiplied
        || format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
    const QImage image = direct ? source : source.convertToFormat(QImage::Format_ARGB32);
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    const bool opaque = image.format() == QImage::Format_RGB32;
    const int width = image.width();
    std::vector<Rgba> pixels(size_t(width) * size_t(image.height()));
    Rgba *out = pixels.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x, ++out) {
            QRgb pixel = opaque ? row[x] | 0xff000000u : row[x];
            const int alpha = qAlpha(pixel);
            if (alpha < 128) {
                *out = Rgba {0, 0, 0, 0};
                anyClear = true;
                continue;
            }
            if (premultiplied && alpha != 255)
                pixel = qUnpremultiply(pixel);
            *out = Rgba {uchar(qRed(pixel)), uchar(qGreen(pixel)), uchar(qBlue(pixel)), 255};
        }
    }
    return pixels;
}

int nearestOpaque(const liq_palette &palette, const Rgba &pixel)
{
    int best = -1;
    long bestDistance = 0;
    for (unsigned i = 0; i < palette.count; ++i) {
        const liq_color &c = palette.entries[i];
        if (c.a < 128)
            continue;
        const long dr = long(c.r) - pixel.r, dg = long(c.g) - pixel.g, db = long(c.b) - pixel.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (best < 0 || distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
        }
    }
    return best < 0 ? 0 : best;
}

// True when any of the pixels is clear (less than half opaque in the picture).
bool holdsClear(const std::vector<Rgba> &pixels)
{
    return std::any_of(pixels.begin(), pixels.end(), [](const Rgba &p) { return p.a == 0; });
}

// The pixels from which the palette is chosen: every pixel up to a quarter of a megapixel,
// above that every k-th pixel of every k-th row.
QSize sampleSize(QSize size)
{
    constexpr qint64 kSamplePixels = 256 * 1024;
    int step = 1;
    while (qint64(size.width() / step) * qint64(size.height() / step) > kSamplePixels)
        ++step;
    return step == 1 ? size : QSize(size.width() / step, size.height() / step);
}

// Maps the rows from..to to the palette, dithered, with a result of their own that holds
// exactly the palette's colours; the indexes are those of the palette. False when libimagequant
// gives a palette other than the one asked for.
bool remapBand(const std::vector<Rgba> &pixels, int width, int from, int to,
               const liq_palette &palette, std::vector<unsigned char> &indexes)
{
    // libimagequant takes no fewer than two colours; the fixed ones alone make the palette.
    std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), std::max(2, int(palette.count))) != LIQ_OK)
        return false;
    std::unique_ptr<liq_histogram, HistogramDeleter> histogram(liq_histogram_create(attr.get()));
    if (!histogram)
        return false;
    for (unsigned i = 0; i < palette.count; ++i) {
        if (liq_histogram_add_fixed_color(histogram.get(), palette.entries[i], 0) != LIQ_OK)
            return false;
    }
    // libimagequant refuses a histogram of fixed colours alone: one pixel of the first joins.
    const liq_color &firstColour = palette.entries[0];
    Rgba onePixel {firstColour.r, firstColour.g, firstColour.b, firstColour.a};
    std::unique_ptr<liq_image, LiqImageDeleter> seed(
        liq_image_create_rgba(attr.get(), &onePixel, 1, 1, 0));
    if (!seed || liq_histogram_add_image(histogram.get(), attr.get(), seed.get()) != LIQ_OK)
        return false;
    liq_result *quantized = nullptr;
    if (liq_histogram_quantize(histogram.get(), attr.get(), &quantized) != LIQ_OK || !quantized)
        return false;
    std::unique_ptr<liq_result, ResultDeleter> result(quantized);
    const liq_palette &own = *liq_get_palette(result.get());
    if (own.count != palette.count)
        return false;
    std::array<unsigned char, 256> toGlobal {};
    for (unsigned i = 0; i < own.count; ++i) {
        const liq_color &c = own.entries[i];
        unsigned j = 0;
        while (j < palette.count
               && (palette.entries[j].r != c.r || palette.entries[j].g != c.g
                   || palette.entries[j].b != c.b || palette.entries[j].a != c.a))
            ++j;
        if (j == palette.count)
            return false;
        toGlobal[i] = (unsigned char)j;
    }
    liq_set_dithering_level(result.get(), 1.0f);
    const size_t start = size_t(from) * size_t(width), count = size_t(to - from) * size_t(width);
    std::unique_ptr<liq_image, LiqImageDeleter> image(liq_image_create_rgba(
        attr.get(), const_cast<Rgba *>(pixels.data() + start), width, to - from, 0));
    if (!image
        || liq_write_remapped_image(result.get(), image.get(), indexes.data() + start, count)
            != LIQ_OK)
        return false;
    for (size_t i = start; i < start + count; ++i)
        indexes[i] = toGlobal[indexes[i]];
    return true;
}

// Maps a large picture in bands of rows on several cores (the dithering starts afresh at each
// band); false when it could not, and the caller maps the picture in one piece.
bool remapInBands(const std::vector<Rgba> &pixels, int width, int height,
                  const liq_palette &palette, std::vector<unsigned char> &indexes)
{
    constexpr int kBandRows = 128;
    const int bands = (height + kBandRows - 1) / kBandRows;
    if (bands < 2)
        return false;
    std::atomic<bool> ok {true};
    runParts(bands, [&](int band) {
        const OneLibraryThread oneThread;
        if (ok
            && !remapBand(pixels, width, band * kBandRows, std::min(height, (band + 1) * kBandRows),
                          palette, indexes))
            ok = false;
    });
    if (!ok)
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("GIF: the bands could not be mapped on their own; "
                              "the picture is mapped in one piece");
    return ok;
}

QByteArray fail(QString *why, const char *what)
{
    if (why)
        *why = QLatin1String("GIF: ") + QLatin1String(what);
    return {};
}

} // namespace

QByteArray encodeGif(const QImage &image, QString *why)
{
    if (image.isNull())
        return fail(why, "no picture");
    const int width = image.width();
    const int height = image.height();
    if (width > gifMaxSide || height > gifMaxSide) {
        return fail(why, "picture too large for the format");
    }
    bool anyClear = false;
    std::vector<Rgba> pixels = binaryAlphaPixels(image, anyClear);
    const OneLibraryThread oneThread;

    std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    if (!attr)
        return fail(why, "could not set up the colour reduction");
    liq_set_max_colors(attr.get(), 256);
    std::unique_ptr<liq_image, LiqImageDeleter> input(
        liq_image_create_rgba(attr.get(), pixels.data(), width, height, 0));
    if (!input) {
        return fail(why, "could not take the picture");
    }
    liq_result *quantized = nullptr;
    // The palette is chosen from an even sample of the pixels: on a large picture that takes
    // a fraction of the time and gives the same palette quality; every pixel is then mapped.
    std::vector<Rgba> sample;
    const QSize sampled = sampleSize({width, height});
    const QSize stride(width / sampled.width(), height / sampled.height());
    if (sampled != QSize(width, height)) {
        sample.reserve(size_t(sampled.width()) * size_t(sampled.height()));
        for (int y = 0; y < sampled.height(); ++y) {
            const Rgba *row = pixels.data() + size_t(y * stride.height()) * size_t(width);
            for (int x = 0; x < sampled.width(); ++x)
                sample.push_back(row[x * stride.width()]);
        }
    }
    std::unique_ptr<liq_image, LiqImageDeleter> palettePixels(
        sample.empty() ? nullptr
                       : liq_image_create_rgba(attr.get(), sample.data(), sampled.width(),
                                               sampled.height(), 0));
    std::unique_ptr<liq_histogram, HistogramDeleter> histogram(liq_histogram_create(attr.get()));
    if (!histogram
        || liq_histogram_add_image(histogram.get(), attr.get(),
                                   palettePixels ? palettePixels.get() : input.get())
            != LIQ_OK) {
        return fail(why, "could not count the colours");
    }
    // A sample can miss every clear pixel: the transparent entry is kept all the same.
    if (anyClear && !sample.empty() && !holdsClear(sample)
        && liq_histogram_add_fixed_color(histogram.get(), liq_color {0, 0, 0, 0}, 0) != LIQ_OK) {
        return fail(why, "could not keep the transparent colour");
    }
    if (liq_histogram_quantize(histogram.get(), attr.get(), &quantized) != LIQ_OK || !quantized) {
        return fail(why, "could not reduce the colours");
    }
    std::unique_ptr<liq_result, ResultDeleter> result(quantized);
    liq_set_dithering_level(result.get(), 1.0f);
    const liq_palette &palette = *liq_get_palette(result.get());
    std::vector<unsigned char> indexes(pixels.size());
    if (!remapInBands(pixels, width, height, palette, indexes)
        && liq_write_remapped_image(result.get(), input.get(), indexes.data(), indexes.size())
            != LIQ_OK) {
        return fail(why, "could not map the colours");
    }

    // One transparent entry; transparent pixels take it and opaque ones never do.
    int transparent = -1;
    for (unsigned i = 0; i < palette.count; ++i) {
        if (palette.entries[i].a < 128) {
            transparent = int(i);
            break;
        }
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        const bool clear = pixels[i].a == 0;
        const bool mappedClear = palette.entries[indexes[i]].a < 128;
        if (clear && transparent >= 0)
            indexes[i] = (unsigned char)transparent;
        else if (!clear && mappedClear)
            indexes[i] = (unsigned char)nearestOpaque(palette, pixels[i]);
    }

    // GIF colour tables hold a power of two entries.
    int tableSize = 2;
    while (tableSize < int(palette.count))
        tableSize *= 2;
    std::array<GifColorType, 256> colours {};
    for (unsigned i = 0; i < palette.count; ++i)
        colours[i] = {palette.entries[i].r, palette.entries[i].g, palette.entries[i].b};
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(tableSize, colours.data()));
    if (!map)
        return fail(why, "could not make the colour table");

    QByteArray data;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&data, appendBytes, &error));
    if (!gif) {
        return fail(why, "could not start the file");
    }
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, map.get()) == GIF_ERROR)
        return fail(why, "could not write the screen description");
    if (transparent >= 0) {
        // Graphics control: no disposal, no delay, transparent colour flag and index.
        const GifByteType control[4] = {0x01, 0, 0, GifByteType(transparent)};
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_ERROR)
            return fail(why, "could not write the transparent colour");
    }
    if (EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return fail(why, "could not write the picture description");
    for (int y = 0; y < height; ++y) {
        if (EGifPutLine(gif.get(), indexes.data() + size_t(y) * size_t(width), width)
            == GIF_ERROR) {
            return fail(why, "could not write the pixels");
        }
    }
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) {
        return fail(why, "could not finish the file");
    }
    return data;
}

} // namespace toolkit
