#pragma once

#include <QTransform>

// The outlines are built with y growing upwards from the bottom edge; Qt's surfaces count rows
// downwards from the top. This is the one place where one turns into the other: the transform
// that draws y-up coordinates onto a surface `height` units tall.
QTransform yUpToYDown(qreal height);
