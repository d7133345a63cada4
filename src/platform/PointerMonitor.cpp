#include "platform/PointerMonitor.h"

#include "platform/Screens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRegion>
#include <QSocketNotifier>
#include <QWindow>

#include "platform/XConnection.h"
#include <X11/extensions/XInput2.h>

namespace platform {

namespace {

// Whether the point (Qt global) is over one of this application's visible windows, whose
// events are ours and not seen by a global monitor. A shaped window counts only inside its
// mask.
bool isOverOwnWindow(const QPoint &point)
{
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (const QWindow *window : windows) {
        if (!window->isVisible() || !window->frameGeometry().contains(point))
            continue;
        const QRegion mask = window->mask();
        if (mask.isEmpty() || mask.contains(point - window->geometry().topLeft()))
            return true;
    }
    return false;
}

} // namespace

struct PointerMonitor::Private
{
    x11::DisplayPtr display;
    int opcode = -1;
};

PointerMonitor::PointerMonitor(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    // Positions come from Qt's cursor, so only an xcb session has any to give.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    x11::DisplayPtr display = x11::openDisplay();
    if (!display)
        return;
    Display *dpy = display.get();
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 0;
    if (!XQueryExtension(dpy, "XInputExtension", &d->opcode, &event, &error)
        || XIQueryVersion(dpy, &major, &minor) != Success) {
        return;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawMotion);
    XIEventMask mask {XIAllMasterDevices, int(sizeof bits), bits};
    XISelectEvents(dpy, DefaultRootWindow(dpy), &mask, 1);
    XFlush(dpy);
    d->display = std::move(display);

    auto *notifier = new QSocketNotifier(ConnectionNumber(dpy), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &PointerMonitor::readEvents);
}

PointerMonitor::~PointerMonitor() = default;

bool PointerMonitor::isActive() const
{
    return bool(d->display);
}

void PointerMonitor::readEvents()
{
    Display *dpy = d->display.get();
    // A burst of motion is reported once, at the position the pointer has reached.
    bool moved = false;
    while (XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
        XGenericEventCookie &cookie = event.xcookie;
        if (cookie.type == GenericEvent && cookie.extension == d->opcode
            && cookie.evtype == XI_RawMotion) {
            moved = true;
        }
    }
    if (!moved)
        return;
    const QPoint position = QCursor::pos();
    if (isOverOwnWindow(position))
        return;
    emit positionChanged(fromQtGlobal(QPointF(position)));
}

} // namespace platform
