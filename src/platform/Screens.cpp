#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

// The primary screen's Qt rectangle: its bottom edge is y = 0 of the model and its left edge
// x = 0. An empty rectangle when there is no screen.
QRectF primaryQtGeometry()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QRectF(screen->geometry()) : QRectF();
}

ScreenInfo infoOf(const QScreen &screen)
{
    ScreenInfo info;
    info.frame = fromQtGlobal(QRectF(screen.geometry()));
    info.visibleFrame = fromQtGlobal(QRectF(screen.availableGeometry()));
    info.backingScale = screen.devicePixelRatio();
    return info;
}

} // namespace

QList<ScreenInfo> screens()
{
    QList<ScreenInfo> result;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return result;
    const QList<QScreen *> list = QGuiApplication::screens();
    for (const QScreen *screen : list)
        result.append(infoOf(*screen));
    return result;
}

ScreenInfo lastScreen()
{
    const QList<ScreenInfo> list = screens();
    return list.isEmpty() ? ScreenInfo {} : list.constLast();
}

ScreenInfo primaryScreen()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? infoOf(*screen) : ScreenInfo {};
}

bool isRetina()
{
    // Single precision, as the screens report their factors; one such screen is enough.
    float largest = 1.0f;
    for (const ScreenInfo &screen : screens())
        largest = qMax(largest, float(screen.backingScale));
    return largest > 1.0f;
}

QPointF toQtGlobal(QPointF bottomLeft)
{
    const QRectF primary = primaryQtGeometry();
    return {primary.left() + bottomLeft.x(), primary.bottom() - bottomLeft.y()};
}

QPointF fromQtGlobal(QPointF topLeft)
{
    const QRectF primary = primaryQtGeometry();
    return {topLeft.x() - primary.left(), primary.bottom() - topLeft.y()};
}

QRectF toQtGlobal(const QRectF &bottomLeft)
{
    // The model's rectangle has its origin at its bottom edge: its top-left corner is (x, y + h).
    const QPointF topLeft
        = toQtGlobal(QPointF(bottomLeft.x(), bottomLeft.y() + bottomLeft.height()));
    return {topLeft, bottomLeft.size()};
}

QRectF fromQtGlobal(const QRectF &topLeft)
{
    // Qt's rectangle has its origin at its top edge: the model's origin is its bottom-left corner.
    const QPointF bottomLeft = fromQtGlobal(QPointF(topLeft.x(), topLeft.y() + topLeft.height()));
    return {bottomLeft, topLeft.size()};
}

} // namespace platform
