// The controller's picture resizing.
#include "AppDelegate.h"

#include "toolkit/Resize.h"

// Makes the same call as imageFlexibleResize() and resizeLargerImage(), so the three give equal
// results for equal arguments.
Picture AppDelegate::imageResizeW(Picture &picture, double length)
{
    return toolkit::resizeToLongerSide(picture, length);
}

// Equals imageResizeW() with a length of 144; the four methods that follow differ from this one
// only in their number.
Picture AppDelegate::imageResize144(Picture &picture)
{
    return toolkit::resizeToLongerSide(picture, 144);
}

Picture AppDelegate::imageResize128(Picture &picture)
{
    return toolkit::resizeToLongerSide(picture, 128);
}

Picture AppDelegate::imageResize96(Picture &picture)
{
    return toolkit::resizeToLongerSide(picture, 96);
}

Picture AppDelegate::imageResize80(Picture &picture)
{
    return toolkit::resizeToLongerSide(picture, 80);
}

Picture AppDelegate::imageResize72(Picture &picture)
{
    return toolkit::resizeToLongerSide(picture, 72);
}

Picture AppDelegate::imageFlexibleResize(Picture &picture, double length)
{
    return toolkit::resizeToLongerSide(picture, length);
}

Picture AppDelegate::resizeLargerImage(Picture &picture, double length)
{
    return toolkit::resizeToLongerSide(picture, length);
}

// Takes both sides of the result, where the methods above take a single length.
Picture AppDelegate::imageResize_newSize(Picture &picture, QSizeF size)
{
    return toolkit::resizeToSize(picture, size);
}

// The scale and the flag go to rescale() unchanged.
Picture AppDelegate::resize_scale(const Picture &picture, double scale, qint64 flag)
{
    return toolkit::rescale(picture, scale, flag);
}
