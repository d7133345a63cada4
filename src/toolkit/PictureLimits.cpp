/*
 * Decides whether a picture size is allowed and allocates its pixels. allocatePixels checks a
 * request with pixelsWithinLimits first, then takes large buffers from the shared FramePool and
 * small ones from a plain QImage.
 */
#include "toolkit/PictureLimits.h"

#include "platform/FramePool.h"
#include "platform/Log.h"

namespace toolkit {

qint64 pixelBytes(QSize pixels)
{
    return qint64(pixels.width()) * qint64(pixels.height()) * 4;
}

bool pixelsWithinLimits(QSize pixels)
{
    if (pixels.width() < 1 || pixels.height() < 1)
        return false;
    if (pixels.width() > kMaxPictureSide || pixels.height() > kMaxPictureSide)
        return false;
    // Both bounds count: at the longest side of 131072 pixels, 4096 rows reach exactly 2 GiB and
    // still pass, while one more is refused.
    return pixelBytes(pixels) <= kMaxPictureBytes;
}

QImage allocatePixels(QSize pixels)
{
    // An empty size returns null here without a log line.
    if (pixels.width() < 1 || pixels.height() < 1)
        return {};
    const QString size
        = QString::number(pixels.width()) + QLatin1String(" x ") + QString::number(pixels.height());
    if (!pixelsWithinLimits(pixels)) {
        qCWarning(platform::lcToolkit).noquote() << QLatin1String("Picture of ") + size
                + QLatin1String(" pixels is too large to allocate");
        return {};
    }
    // Pictures of a screen's size are made for every shot and preview: their buffers are kept.
    QImage image = pixelBytes(pixels) >= platform::kPooledFrameBytes
        ? platform::FramePool::shared().frame(pixels)
        : QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        qCWarning(platform::lcToolkit).noquote()
            << QLatin1String("Out of memory for a picture of ") + size + QLatin1String(" pixels");
    return image;
}

} // namespace toolkit
