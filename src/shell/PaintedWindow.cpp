#include "shell/PaintedWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace shell {

namespace {

bool isOnScreen(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return window->isVisible() && handle && handle->isExposed();
}

// Owned by the window; goes once then has run.
class PaintWait : public QObject
{
public:
    PaintWait(QWidget *window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then))
    {
        QWindow *handle = window->windowHandle();
        if (window->isVisible() && handle && !handle->isExposed())
            handle->installEventFilter(this);
        else
            QTimer::singleShot(0, this, &PaintWait::finish);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // The window paints on this very event: the rest once it is through.
            QTimer::singleShot(0, this, &PaintWait::finish);
        }
        return false;
    }

private:
    void finish()
    {
        if (isOnScreen(m_window)) {
            // The layouts a resize or a change of controls left pending, then their paint,
            // flushed to the window; sync() returns once the server has carried it out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            m_window->repaint();
            QGuiApplication::sync();
        }
        const std::function<void()> then = std::move(m_then);
        deleteLater();
        then();
    }

    QWidget *m_window;
    std::function<void()> m_then;
};

} // namespace

void afterWindowPainted(QWidget *window, std::function<void()> then)
{
    new PaintWait(window, std::move(then));
}

} // namespace shell
