#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>

// Window notifications for one window, built from Qt's window events:
//   didMove            the window's frame moved;
//   willStartLiveResize / didEndLiveResize  the first resize of a burst and the moment the
//                      burst has been quiet for liveResizeQuietMs (Qt knows no live resize);
//   didResize          every size change, once the window has laid out its children;
//   willClose          a close of a shown window (closing a hidden one is no event);
//   didEnterFullScreen, willExitFullScreen, didExitFullScreen;
//   didBecomeKey       the window became the active window.
// Each handler is called for its window only, in the order the observers were added.
// A move or resize is a change of the window's geometry: an event that leaves it where it was
// (the first map of a window on X11 delivers one) is no notification, and neither is anything
// before the window is first on screen, which is still its placement.
namespace shell {

class WindowObserver : public QObject
{
    Q_OBJECT

public:
    enum class Notification {
        DidMove,
        WillStartLiveResize,
        DidEndLiveResize,
        DidResize,
        WillClose,
        DidEnterFullScreen,
        WillExitFullScreen,
        DidExitFullScreen,
        DidBecomeKey,
    };

    static constexpr int liveResizeQuietMs = 300;

    explicit WindowObserver(QWidget *window);
    // The observer of a window, made on first use; it lives as long as the window.
    static WindowObserver *of(QWidget *window);

    QWidget *window() const { return m_window; }
    void observe(Notification notification, std::function<void()> handler);

    // Calls the handler once, when the window is first on screen: its decoration is known then.
    void whenFirstShown(std::function<void()> handler);
    // Puts the shown window at a geometry the program chose, as its placement: the move and the
    // resize that follow from it are no notification.
    void place(const QRect &geometry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void post(Notification notification);
    void geometryEvent(QEvent::Type type);

    QPointer<QWidget> m_window;
    QList<std::pair<Notification, std::function<void()>>> m_handlers;
    QTimer m_liveResizeEnd;
    bool m_inLiveResize = false;
    QRect m_knownGeometry; // the geometry of the last move or resize reported
    std::function<void()> m_firstShown;
};

} // namespace shell
