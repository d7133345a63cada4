#include "toolkit/ImageReader.h"

#include "platform/Log.h"
#include "toolkit/FileOps.h"
#include "toolkit/ImageDensity.h"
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
// What the pictures of one file may take together once decoded: half of one picture's limit,
// since a decoded picture may need a converted copy beside it, and both must fit that limit.
constexpr qint64 kMaxDecodedBytes = kMaxPictureBytes / 2;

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

// A reader for the file that refuses huge pictures before decoding them. The handler the name's
// extension names reads the file when it can: some formats (TGA) carry no signature, and a
// handler that guesses from content (ICO) may claim them. A file whose extension's handler
// cannot read it is recognised by its content. Whether the file can be read is asked before its
// pictures are counted: the ICO, CUR and TGA handlers count only once they have been chosen.
// The count is asked before any picture is read: the TIFF handler can count pages only from
// the file's start, and without the count it cannot step to the next page. False when no
// handler reads the file.
bool prepare(QImageReader &reader, const QString &path, int *count = nullptr)
{
    reader.setAllocationLimit(int(kMaxDecodedBytes >> 20));
    for (const bool byContent : {false, true}) {
        reader.setDecideFormatFromContent(byContent);
        reader.setFileName(path);
        if (!reader.canRead())
            continue;
        const int images = reader.imageCount();
        if (count)
            *count = images;
        return true;
    }
    return false;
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
    QImageReader reader;
    int count = 0;
    // A handler that takes the file but counts no picture in it has found none: its header
    // size would be read from data that is no picture (a footerless TGA taken for an icon).
    if (!prepare(reader, path, &count) || count == 0)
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
    QImageReader reader;
    if (!prepare(reader, path))
        return {};
    QList<QImage> images;
    qint64 held = 0;
    // A small file can state many huge frames: all of them together stay within the limit,
    // judged before a frame is decoded where the reader knows its size.
    const auto overBudget = [&](qint64 bytes) {
        if (held + bytes <= kMaxDecodedBytes)
            return false;
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("%1: its pictures together are too large; read the first %2")
                   .arg(path)
                   .arg(images.size());
        return true;
    };
    for (int i = 0; i < kMaxBitmaps; ++i) {
        const QSize next = reader.size();
        if (next.isValid() && overBudget(pixelBytes(next)))
            break;
        const QImage image = reader.read();
        if (image.isNull() || overBudget(image.sizeInBytes()))
            break;
        held += image.sizeInBytes();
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
    // Read as single-precision numbers, as the resolution properties are.
    if (const std::optional<QSizeF> stated = statedDensity(wholeFile(path))) {
        if (float(stated->width()) > 0 && float(stated->height()) > 0)
            return {double(float(stated->width())), double(float(stated->height()))};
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
    const QImage &first = images.first();
    if (first.width() <= 0 || first.height() <= 0)
        return {0, 0};
    return {double(largest.width()) / first.width() * factor,
            double(largest.height()) / first.height() * factor};
}

} // namespace toolkit
