/*
 * Makes pictures whose pixels are premultiplied ARGB, either as a cleared canvas measured in
 * points or from an existing image, converted only when its format differs.
 */
#include "toolkit/Picture.h"

#include "toolkit/PictureLimits.h"

#include <algorithm>
#include <cmath>

Picture Picture::canvas(QSizeF points)
{
    const double width = points.width();
    const double height = points.height();
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1)
        return {};
    // Capped before the cast, since converting a double beyond int's range is undefined; one above
    // the limit still shows as too large.
    const QSize pixels(int(std::min(width, double(toolkit::kMaxPictureSide + 1))),
                       int(std::min(height, double(toolkit::kMaxPictureSide + 1))));
    QImage image = toolkit::allocatePixels(pixels);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    return {image, points};
}

Picture Picture::fromImage(const QImage &image)
{
    if (image.isNull())
        return {};
    QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return {pixels, QSizeF(pixels.size())};
}
