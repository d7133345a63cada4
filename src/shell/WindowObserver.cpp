#include "shell/WindowObserver.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <utility>

namespace shell {

WindowObserver::WindowObserver(QWidget *window) : QObject(window), m_window(window)
{
    m_liveResizeEnd.setSingleShot(true);
    m_liveResizeEnd.setInterval(liveResizeQuietMs);
    connect(&m_liveResizeEnd, &QTimer::timeout, this, [this] {
        m_inLiveResize = false;
        post(Notification::DidEndLiveResize);
    });
    m_knownGeometry = window->geometry();
    window->installEventFilter(this);
}

WindowObserver *WindowObserver::of(QWidget *window)
{
    if (auto *existing = window->findChild<WindowObserver *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new WindowObserver(window);
}

void WindowObserver::observe(Notification notification, std::function<void()> handler)
{
    m_handlers.append({notification, std::move(handler)});
}

void WindowObserver::whenFirstShown(std::function<void()> handler)
{
    m_firstShown = std::move(handler);
    // The window's surface is seen on screen by its QWindow, which exists once it is created.
    m_window->winId();
    if (QWindow *surface = m_window->windowHandle())
        surface->installEventFilter(this);
}

void WindowObserver::place(const QRect &geometry)
{
    m_knownGeometry = geometry;
    m_window->setGeometry(geometry);
}

void WindowObserver::post(Notification notification)
{
    // A handler may add observers; iterate over a copy.
    const auto handlers = m_handlers;
    for (const auto &[kind, handler] : handlers) {
        if (kind == notification)
            handler();
    }
}

void WindowObserver::geometryEvent(QEvent::Type type)
{
    const QRect geometry = m_window->geometry();
    if (!m_window->testAttribute(Qt::WA_Mapped)) {
        // Not on screen yet: whatever happens now is where the window is being put.
        m_knownGeometry = geometry;
        return;
    }
    if (type == QEvent::Move) {
        if (geometry.topLeft() == m_knownGeometry.topLeft())
            return;
        m_knownGeometry.moveTopLeft(geometry.topLeft());
        post(Notification::DidMove);
        return;
    }
    if (geometry.size() == m_knownGeometry.size())
        return;
    m_knownGeometry.setSize(geometry.size());
    const bool starts = !m_inLiveResize;
    m_inLiveResize = true;
    m_liveResizeEnd.start();
    // The filter sees the resize before the window's layout has resized its children: the
    // handlers run once the event is through, when every view has its new size.
    QMetaObject::invokeMethod(
        this,
        [this, starts] {
            if (starts)
                post(Notification::WillStartLiveResize);
            post(Notification::DidResize);
        },
        Qt::QueuedConnection);
}

bool WindowObserver::eventFilter(QObject *watched, QEvent *event)
{
    if (m_window && watched == m_window->windowHandle() && event->type() == QEvent::Expose) {
        if (m_firstShown && m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            // After the exposure is through, when the window counts as on screen.
            QMetaObject::invokeMethod(this, std::exchange(m_firstShown, {}), Qt::QueuedConnection);
        }
        return false;
    }
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        geometryEvent(event->type());
        break;
    case QEvent::Close:
        if (m_window->isVisible())
            post(Notification::WillClose);
        break;
    case QEvent::WindowStateChange: {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        const bool was = change->oldState() & Qt::WindowFullScreen;
        const bool is = m_window->windowState() & Qt::WindowFullScreen;
        if (!was && is) {
            post(Notification::DidEnterFullScreen);
        } else if (was && !is) {
            post(Notification::WillExitFullScreen);
            post(Notification::DidExitFullScreen);
        }
        break;
    }
    case QEvent::WindowActivate:
        post(Notification::DidBecomeKey);
        break;
    default:
        break;
    }
    return false;
}

} // namespace shell
