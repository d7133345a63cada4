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

} // namespace toolkit
