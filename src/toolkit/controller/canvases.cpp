// The controller's screen measures and picture canvases.
#include "AppDelegate.h"

#include "platform/Screens.h"
#include "toolkit/OuterShadow.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/PictureOps.h"

QSizeF AppDelegate::getScreensize(bool wholeFrame)
{
    // The screen is asked for at each call and nothing is kept here, so a later call can give
    // another size.
    const platform::ScreenInfo screen = platform::lastScreen();
    // Only the width and height are returned; the rectangle's position is dropped.
    return (wholeFrame ? screen.frame : screen.visibleFrame).size();
}

bool AppDelegate::isRetina()
{
    return platform::isRetina();
}

Picture AppDelegate::createColorImage(QSizeF size, const QColor &color)
{
    return toolkit::solidCanvas(size, color);
}

Picture AppDelegate::createImage(QSizeF size, const QColor &color)
{
    // The same call as in createColorImage, so both give equal canvases for equal arguments.
    return toolkit::solidCanvas(size, color);
}

Picture &AppDelegate::clipImage(Picture &picture, const QRectF &rect)
{
    toolkit::clearRect(picture, rect);
    // Returns the caller's own picture, not a copy, so the reference is good only while that
    // picture lives.
    return picture;
}

Picture AppDelegate::imageCrop(const Picture &picture, const QRectF &rect)
{
    return toolkit::copyRect(picture, rect);
}

Picture AppDelegate::overImage2(const Picture &base, const Picture &overlay, QPointF point)
{
    return toolkit::overlayPicture(base, overlay, point);
}

Picture AppDelegate::outershadowImage(const Picture &picture, float radius, const QColor &color)
{
    return toolkit::outerShadow(picture, radius, color);
}
