#include "toolkit/GifEncoder.h"

#include "platform/Log.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <array>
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
// transparent colour.
std::vector<Rgba> binaryAlphaPixels(const QImage &image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<Rgba> pixels(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < rgba.height(); ++y) {
        const auto *row = reinterpret_cast<const Rgba *>(rgba.constScanLine(y));
        for (int x = 0; x < rgba.width(); ++x) {
            Rgba pixel = row[x];
            pixel = pixel.a < 128 ? Rgba {0, 0, 0, 0} : Rgba {pixel.r, pixel.g, pixel.b, 255};
            pixels[size_t(y) * size_t(rgba.width()) + size_t(x)] = pixel;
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

bool fail(const char *what)
{
    platform::logMessage(QLatin1String("GIF: ") + QLatin1String(what));
    return false;
}

} // namespace

QByteArray encodeGif(const QImage &image)
{
    if (image.isNull())
        return {};
    const int width = image.width();
    const int height = image.height();
    if (width > 65535 || height > 65535) {
        fail("picture too large for the format");
        return {};
    }
    std::vector<Rgba> pixels = binaryAlphaPixels(image);

    std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    if (!attr)
        return {};
    liq_set_max_colors(attr.get(), 256);
    std::unique_ptr<liq_image, LiqImageDeleter> input(
        liq_image_create_rgba(attr.get(), pixels.data(), width, height, 0));
    if (!input) {
        fail("could not take the picture");
        return {};
    }
    liq_result *quantized = nullptr;
    if (liq_image_quantize(input.get(), attr.get(), &quantized) != LIQ_OK || !quantized) {
        fail("could not reduce the colours");
        return {};
    }
    std::unique_ptr<liq_result, ResultDeleter> result(quantized);
    liq_set_dithering_level(result.get(), 1.0f);
    std::vector<unsigned char> indexes(pixels.size());
    if (liq_write_remapped_image(result.get(), input.get(), indexes.data(), indexes.size())
        != LIQ_OK) {
        fail("could not map the colours");
        return {};
    }
    const liq_palette &palette = *liq_get_palette(result.get());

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
        return {};

    QByteArray data;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&data, appendBytes, &error));
    if (!gif) {
        fail("could not start the file");
        return {};
    }
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, map.get()) == GIF_ERROR)
        return {};
    if (transparent >= 0) {
        // Graphics control: no disposal, no delay, transparent colour flag and index.
        const GifByteType control[4] = {0x01, 0, 0, GifByteType(transparent)};
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_ERROR)
            return {};
    }
    if (EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return {};
    for (int y = 0; y < height; ++y) {
        if (EGifPutLine(gif.get(), indexes.data() + size_t(y) * size_t(width), width)
            == GIF_ERROR) {
            fail("could not write the pixels");
            return {};
        }
    }
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) {
        fail("could not finish the file");
        return {};
    }
    return data;
}

} // namespace toolkit
