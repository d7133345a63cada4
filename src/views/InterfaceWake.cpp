/*
 * Runs a callback once, at a widget's first show event, through an event filter that then removes
 * itself.
 */
#include "views/InterfaceWake.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace views {

namespace {

class WakeOnShow : public QObject
{
public:
    WakeOnShow(QWidget *view, std::function<void()> awake)
        : QObject(view), m_awake(std::move(awake))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // Moved to a local so the callback stays alive even if it destroys the view and, with
            // it, this filter.
            const auto awake = std::move(m_awake);
            deleteLater();
            if (awake)
                awake();
        }
        // The event is only observed; the view still handles it.
        return false;
    }

private:
    std::function<void()> m_awake;
};

} // namespace

void wakeWhenLaidOut(QWidget *view, std::function<void()> awake)
{
    if (view)
        new WakeOnShow(view, std::move(awake));
}

} // namespace views
