/*
 * Turns a window's frame into the named text rows that are stored for it.
 */
#include "shell/FrameRows.h"

#include <QWidget>

#include "platform/Screens.h"
#include "store/StoredNumbers.h"

namespace shell {

QList<FrameRow> frameRows(const QRectF &frame, int windowNumber)
{
    const QString n = QString::number(windowNumber);
    return {
        {QStringLiteral("Width") + n, store::floatText(float(frame.width()))},
        {QStringLiteral("Height") + n, store::floatText(float(frame.height()))},
        {QStringLiteral("Left") + n, store::floatText(float(frame.x()))},
        {QStringLiteral("Top") + n, store::floatText(float(frame.y()))},
    };
}

QRectF modelFrame(const QWidget *window)
{
    // geometry() leaves out the window's decorations. On a 1080-high primary screen at Qt's
    // origin, y 100 with height 300 becomes 1080 - 400 = 680.
    return window ? platform::fromQtGlobal(QRectF(window->geometry())) : QRectF();
}

} // namespace shell
