// The controller's glow shape operations; the drawing is in GlowShape.cpp.
#include "AppDelegate.h"

#include "capture/GlowShape.h"

Picture AppDelegate::makeShape(qint64 shapeIndex, QSizeF size, double lineWidth, const QColor &fill,
                               const QColor &stroke)
{
    return glowShapePicture(shapeIndex, size, lineWidth, fill, stroke);
}

Picture AppDelegate::makeShape(qint64 shapeIndex, QSizeF size, const Picture &picture)
{
    return shapeCutPicture(shapeIndex, size, picture);
}
