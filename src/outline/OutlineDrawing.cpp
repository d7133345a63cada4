/*
 * Mirrors y with one affine matrix.
 */
#include "outline/OutlineDrawing.h"

QTransform yUpToYDown(qreal height)
{
    // y becomes height - y: for height 10, 3 gives 7.
    return QTransform(1, 0, 0, -1, 0, height);
}
