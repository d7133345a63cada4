/*
 * Shows the marker window as a crosshair at the typed point, with its shape and place set before
 * it appears. The isMarkerOpen flag and the menu items are left to the caller.
 */
#include "capture/MarkerWindow.h"

#include <QLineEdit>
#include <QWidget>

#include "AppDelegate.h"
#include "capture/CountdownLayout.h"
#include "toolkit/Numbers.h"

namespace capture {

void showMarkerWindow(AppDelegate &c)
{
    QWidget *const marker = c.markerWindow5;
    marker->setWindowOpacity(1.0);
    marker->setMask(crosshairShape(marker->size(), kCrosshairLineWidth));
    const QPointF origin = markerOrigin(toolkit::leadingFloat(c.xField1->text()),
                                        toolkit::leadingFloat(c.yField1->text()));
    marker->move(windowTopLeft(origin, QSizeF(marker->size())));
    marker->show();
}

} // namespace capture
