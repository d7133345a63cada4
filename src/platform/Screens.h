#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

// Screens in the model's coordinates: global points with the origin at the bottom left of the
// primary screen, y growing upwards. Qt's top-left coordinates appear only inside this file's
// conversions.
namespace platform {

struct ScreenInfo
{
    QRectF frame; // whole screen, bottom-left origin
    QRectF visibleFrame; // without panels and docks, bottom-left origin
    double backingScale = 1.0;
};

// All screens in the system's order; never empty while a QGuiApplication exists with a screen.
QList<ScreenInfo> screens();
// The last screen of screens() (the one the clip checks, mask and window placement use);
// a zero screen when there is none.
ScreenInfo lastScreen();
// The primary screen (the one whose height flips global pointer positions).
ScreenInfo primaryScreen();
// True when any screen has a backing scale above 1.
bool isRetina();

// Global point conversions between the model (bottom-left, primary screen) and Qt (top-left).
QPointF toQtGlobal(QPointF bottomLeft);
QPointF fromQtGlobal(QPointF topLeft);
// A window or rectangle frame: bottom-left origin <-> Qt's top-left origin.
QRectF toQtGlobal(const QRectF &bottomLeft);
QRectF fromQtGlobal(const QRectF &topLeft);

} // namespace platform
