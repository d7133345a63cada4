/*
 * Makes resized copies of a picture. The resize functions and rescale refuse a null picture, work
 * out a target size in points and render into a new one. drawnAtSize does the smooth drawing for
 * all three, while rescale can also reuse the picture or copy whole pixel blocks, and then may
 * pass the result through JPEG. The resize functions write the new size back to the caller's
 * picture, but only after the drawing succeeded; rescale leaves its argument alone.
 */
#include "toolkit/Resize.h"

#include "platform/Log.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/PictureLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace toolkit {

namespace {

Picture drawnAtSize(const Picture &picture, QSizeF size)
{
    Picture result = Picture::canvas(size);
    if (result.isNull())
        return {};
    // The target size goes onto a copy, whose pixels stay as they are, because the caller's
    // picture must keep its size if this fails.
    Picture source = picture;
    source.size = size;
    drawPicture(result, source, QRectF(QPointF(0, 0), size), QPainter::CompositionMode_Source,
                Interpolation::High);
    return result;
}

// Each source pixel copied onto its own k x k block: output (x, y) is source (x / k, y / k).
// A smooth filter would blend neighbours and shift the content by half a source pixel.
QImage replicated(const QImage &image, int k)
{
    // The conversion gives 32-bit pixels whatever the input format, which the QRgb reads below
    // depend on.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result = allocatePixels(source.size() * k);
    if (result.isNull())
        return {};
    const size_t rowBytes = size_t(result.width()) * sizeof(QRgb);
    for (int y = 0; y < source.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        // The first row of each block is built pixel by pixel and then copied to the k - 1 rows
        // under it. With k = 3, source pixel (2, 1) fills columns 6 to 8 of rows 3 to 5.
        auto *first = reinterpret_cast<QRgb *>(result.scanLine(y * k));
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(first + qsizetype(x) * k, k, from[x]);
        for (int copy = 1; copy < k; ++copy)
            std::memcpy(result.scanLine(y * k + copy), first, rowBytes);
    }
    return result;
}

// The whole factor of a scale of 2 or more whose result holds exactly k times the picture's
// pixels along both axes; nothing otherwise (fractional point sizes, other scales).
std::optional<int> wholeFactor(const Picture &picture, double scale, QSizeF size)
{
    // The negated comparison also turns away a scale that is NaN.
    if (!(scale >= 2) || scale != std::floor(scale) || size.width() > kMaxPictureSide
        || size.height() > kMaxPictureSide)
        return std::nullopt;
    const int k = int(scale);
    const QSize pixels = picture.image.size();
    // A picture of 100 x 50 points and pixels at scale 2 gives 200 x 100 on both sides and passes.
    // With the same pixels but 50 x 25 points, the size is 100 x 50 against 200 x 100, so it is
    // drawn smoothly instead.
    if (size.width() != double(pixels.width()) * k || size.height() != double(pixels.height()) * k)
        return std::nullopt;
    return k;
}

// Encodes and decodes in memory. A failed write gives a null image, and so does a failed read,
// since converting a null image yields another.
QImage throughJpeg(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return {};
    // Reopening puts the position back at the start; the reader would otherwise begin behind the
    // encoded data.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QSizeF sizeForLongerSide(QSizeF size, double length)
{
    const double w = size.width();
    const double h = size.height();
    // Written as negations so that NaN fails too. The default QSizeF returned here counts as
    // empty, which is what resizeToLongerSide tests.
    if (!(length > 0) || !std::isfinite(length) || !(w > 0) || !(h > 0))
        return {};
    // 400 x 200 with length 100 gives k = 4 and 100 x 50; 200 x 400 gives 50 x 100 through the
    // other branch.
    if (w > h) {
        const double k = w / length;
        return {length, h / k};
    }
    const double k = h / length;
    return {w / k, length};
}

Picture resizeToLongerSide(Picture &picture, double length)
{
    if (picture.isNull()) {
        qCWarning(platform::lcToolkit).noquote() << QStringLiteral("Invalid Image");
        return {};
    }
    const QSizeF size = sizeForLongerSide(picture.size, length);
    if (size.isEmpty()) {
        qCWarning(platform::lcToolkit).noquote() << QStringLiteral("Invalid length for a resize");
        return {};
    }
    return resizeToSize(picture, size);
}

Picture resizeToSize(Picture &picture, QSizeF size)
{
    if (picture.isNull()) {
        qCWarning(platform::lcToolkit).noquote() << QStringLiteral("Invalid Image");
        return {};
    }
    Picture result = drawnAtSize(picture, size);
    // A failed drawing leaves the caller's size as it was.
    if (!result.isNull())
        picture.size = size;
    return result;
}

Picture rescale(const Picture &picture, double scale, qint64 flag)
{
    if (picture.isNull()) {
        qCWarning(platform::lcToolkit).noquote() << QStringLiteral("Invalid Image");
        return {};
    }
    const QSizeF size(picture.size.width() * scale, picture.size.height() * scale);
    Picture result;
    // The point size must match the pixel count as well: 50 x 50 points holding 100 x 100 pixels
    // still have to be drawn at one pixel per point.
    if (scale == 1 && size == QSizeF(picture.image.size())
        && picture.image.format() == QImage::Format_ARGB32_Premultiplied) {
        // Already the picture asked for: drawing it again would only copy every pixel.
        result = picture;
    } else if (const std::optional<int> k = wholeFactor(picture, scale, size)) {
        const QImage pixels = replicated(picture.image, *k);
        if (!pixels.isNull())
            result = {pixels, size};
    } else {
        result = drawnAtSize(picture, size);
    }
    if (result.isNull() || flag != 0)
        return result;
    const QImage flattened = throughJpeg(result.image);
    if (flattened.isNull()) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("Could not encode a picture as JPEG");
        return {};
    }
    // Only the pixels are swapped. The size in points stays valid because JPEG keeps the pixel
    // dimensions.
    result.image = flattened;
    return result;
}

} // namespace toolkit
