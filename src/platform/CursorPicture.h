#pragma once

#include <QImage>
#include <QPoint>

namespace platform {

// A cursor's picture (premultiplied ARGB, one pixel a point at the nominal size) and its hot
// spot, in pixels from the picture's top-left corner. A cursor that could not be read has a
// null image and a zero hot spot.
struct CursorPicture
{
    QImage image;
    QPoint hotSpot;

    bool isNull() const { return image.isNull(); }
};

} // namespace platform
