#include "toolkit/ImageReader.h"

#include "toolkit/FileOps.h"
#include "toolkit/Jpeg2000.h"
#include "toolkit/PictureLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace toolkit {

namespace {

// Files with more bitmaps than this are read no further.
constexpr int kMaxBitmaps = 4096;

QByteArray fileHead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(16);
}

QByteArray wholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool isJpeg2000File(const QString &path)
{
    return isJpeg2000(fileHead(path));
}

// A reader that decides by content and refuses huge pictures before decoding them. The page
// count is asked for first: the TIFF handler can count pages only from the file's start, and
// without the count it cannot step to the next page.
int prepare(QImageReader &reader)
{
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(int(kMaxPictureBytes >> 20));
    return reader.imageCount();
}

// The dots per meter a picture carries when its file states no resolution.
int defaultDotsPerMeter()
{
    return QImage(1, 1, QImage::Format_ARGB32).dotsPerMeterX();
}

} // namespace

QList<QSize> bitmapSizes(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    if (isJpeg2000File(path)) {
        if (const auto size = jpeg2000Size(wholeFile(path)))
            return {*size};
        return {};
    }
    QImageReader reader(path);
    const int count = prepare(reader);
    if (!reader.canRead())
        return {};
    QList<QSize> sizes;
    for (int i = 0; i < kMaxBitmaps; ++i) {
        QSize size = reader.size();
        if (!size.isValid()) {
            const QImage image = reader.read();
            if (image.isNull())
                break;
            size = image.size();
        }
        sizes.append(size);
        // Multi-page handlers step to the next page. Animation frames are not stepped to:
        // each has the file's own size.
        if (!reader.jumpToNextImage()) {
            const int frames = reader.supportsAnimation() ? count : 0;
            while (sizes.size() < std::min(frames, kMaxBitmaps))
                sizes.append(size);
            break;
        }
    }
    return sizes;
}

QList<QImage> readBitmaps(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    if (isJpeg2000File(path)) {
        const QImage image = decodeJpeg2000(wholeFile(path));
        return image.isNull() ? QList<QImage> {} : QList<QImage> {image};
    }
    QImageReader reader(path);
    prepare(reader);
    QList<QImage> images;
    for (int i = 0; i < kMaxBitmaps; ++i) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images.append(image);
        // Pages are stepped to; animation frames follow on each read.
        if (!reader.jumpToNextImage() && !reader.supportsAnimation())
            break;
    }
    return images;
}

QSize largestSize(const QList<QSize> &sizes)
{
    QSize largest(0, 0);
    for (const QSize &size : sizes)
        largest = largest.expandedTo(size);
    return largest;
}

QSizeF imageFileSize(const QString &path)
{
    return QSizeF(largestSize(bitmapSizes(path)));
}

Picture pictureOfFile(const QString &path)
{
    const QList<QImage> images = readBitmaps(path);
    if (images.isEmpty())
        return {};
    QList<QSize> sizes;
    const QImage *best = &images.first();
    for (const QImage &image : images) {
        sizes.append(image.size());
        if (qint64(image.width()) * image.height() > qint64(best->width()) * best->height())
            best = &image;
    }
    Picture picture = Picture::fromImage(*best);
    picture.size = QSizeF(largestSize(sizes));
    return picture;
}

QSizeF imageResolution(const QString &path)
{
    if (convertpathURL(path, false).isEmpty())
        return {0, 0};
    const QList<QImage> images = readBitmaps(path);
    if (images.isEmpty())
        return {0, 0};
    const QImage &first = images.first();
    const int defaultDpm = defaultDotsPerMeter();
    // Qt reports no resolution as its default density; anything else came from the file.
    if (first.dotsPerMeterX() != defaultDpm || first.dotsPerMeterY() != defaultDpm) {
        const double dpiX = first.dotsPerMeterX() * 0.0254;
        const double dpiY = first.dotsPerMeterY() * 0.0254;
        if (float(dpiX) > 0 && float(dpiY) > 0)
            return {double(float(dpiX)), double(float(dpiY))};
    }
    // Without a stated resolution the picture's points equal its pixels; the factor follows
    // the "@2x" / "@3x" naming of high-resolution variants.
    const QString tail = QFileInfo(path).completeBaseName().right(3).toLower();
    const double factor = tail == QLatin1String("@2x") ? 36
        : tail == QLatin1String("@3x")                 ? 24
                                                       : 72;
    QList<QSize> sizes;
    for (const QImage &image : images)
        sizes.append(image.size());
    const QSize largest = largestSize(sizes);
    if (first.width() <= 0 || first.height() <= 0)
        return {0, 0};
    return {double(largest.width()) / first.width() * factor,
            double(largest.height()) / first.height() * factor};
}

} // namespace toolkit
