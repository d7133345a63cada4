#include "toolkit/Resize.h"

#include "platform/Log.h"
#include "toolkit/PictureDrawing.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <cmath>

namespace toolkit {

namespace {

Picture drawnAtSize(const Picture &picture, QSizeF size)
{
    Picture result = Picture::canvas(size);
    if (result.isNull())
        return {};
    Picture source = picture;
    source.size = size;
    drawPicture(result, source, QRectF(QPointF(0, 0), size), QPainter::CompositionMode_Source,
                Interpolation::High);
    return result;
}

QImage throughJpeg(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return {};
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
    if (!(length > 0) || !std::isfinite(length) || !(w > 0) || !(h > 0))
        return {};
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
        platform::logMessage(QStringLiteral("Invalid Image"));
        return {};
    }
    const QSizeF size = sizeForLongerSide(picture.size, length);
    if (size.isEmpty()) {
        platform::logMessage(QStringLiteral("Invalid length for a resize"));
        return {};
    }
    return resizeToSize(picture, size);
}

Picture resizeToSize(Picture &picture, QSizeF size)
{
    if (picture.isNull()) {
        platform::logMessage(QStringLiteral("Invalid Image"));
        return {};
    }
    Picture result = drawnAtSize(picture, size);
    if (!result.isNull())
        picture.size = size;
    return result;
}

Picture rescale(const Picture &picture, double scale, qint64 flag)
{
    if (picture.isNull()) {
        platform::logMessage(QStringLiteral("Invalid Image"));
        return {};
    }
    const QSizeF size(picture.size.width() * scale, picture.size.height() * scale);
    Picture result = drawnAtSize(picture, size);
    if (result.isNull() || flag != 0)
        return result;
    const QImage flattened = throughJpeg(result.image);
    if (flattened.isNull()) {
        platform::logMessage(QStringLiteral("Could not encode a picture as JPEG"));
        return {};
    }
    result.image = flattened;
    return result;
}

} // namespace toolkit
