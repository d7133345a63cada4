#include "AppDelegate.h"

#include <QMainWindow>

#include "platform/Screens.h"
#include "store/StoredNumbers.h"

// The main window's client area in screen points with the origin at the bottom left, the same
// geometry populateDB0 restores, each value as single-precision decimal text.
void AppDelegate::saveWindowFrame()
{
    const QRectF frame = window ? platform::fromQtGlobal(QRectF(window->geometry())) : QRectF();
    saveData0(store::floatText(float(frame.width())), QStringLiteral("Width0"));
    saveData0(store::floatText(float(frame.height())), QStringLiteral("Height0"));
    saveData0(store::floatText(float(frame.x())), QStringLiteral("Left0"));
    saveData0(store::floatText(float(frame.y())), QStringLiteral("Top0"));
}
