/*
 * Provides a filled canvas, a source-over overlay and an opacity test on pixels. The overlay is
 * composed on a fresh blank picture, so the base keeps its pixels.
 */
#include "toolkit/PictureOps.h"

#include "toolkit/PictureDrawing.h"

namespace toolkit {

Picture solidCanvas(QSizeF size, const QColor &color)
{
    Picture picture = Picture::canvas(size);
    if (!picture.isNull())
        picture.image.fill(color);
    return picture;
}

Picture overlayPicture(const Picture &base, const Picture &overlay, QPointF point)
{
    if (base.isNull())
        return {};
    Picture result = blankPicture(base.size, pixelsPerPoint(base));
    if (result.isNull())
        return {};
    drawPicture(result, base, QRectF(QPointF(0, 0), base.size));
    drawPictureAt(result, overlay, point);
    return result;
}

bool hasTransparency(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = argb.width();
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        // ANDing a row keeps alpha at 255 only if each pixel has it: 255 and 254 leave 254. The
        // test comes once a row, so the scan ends at the first row with a translucent pixel.
        QRgb all = 0xff000000u;
        for (int x = 0; x < width; ++x)
            all &= row[x];
        if (qAlpha(all) != 255)
            return true;
    }
    return false;
}

} // namespace toolkit
