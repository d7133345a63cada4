// The countdown before a delayed shot: the badge counts down once a second, the marker can show
// the typed point, and half a second after the count passes zero the shot is saved.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include "capture/CountdownLayout.h"
#include "capture/MarkerWindow.h"
#include "views/countView.h"

namespace {

// Windows shaped to what they draw: without a compositing manager a translucent window shows
// black.
void shapeBadgeWindow(AppDelegate &c)
{
    c.delayWindow4->setMask(
        capture::badgeWindowShape(c.countview->geometry(), c.abortLabel4->geometry()));
}

void placeWindow(QWidget *window, QPointF origin)
{
    window->move(capture::windowTopLeft(origin, QSizeF(window->size())));
}

void stopCountdownTimer(AppDelegate &c)
{
    if (!c.dTimer)
        return;
    c.dTimer->stop();
    c.dTimer->deleteLater();
    c.dTimer = nullptr;
}

// Cancels a running countdown on a press of any mouse button anywhere on the countdown window,
// as its label says. The badge view takes its own presses; the label and the window's margins
// leave theirs to the window, where this filter sees them.
class CancelOnPress : public QObject
{
public:
    CancelOnPress(QWidget *window, AppDelegate &controller) : QObject(window), c(controller)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !c.isDelayOpen)
            return false;
        c.abortScreenshot();
        return true;
    }

private:
    AppDelegate &c;
};

// A marker that is up goes; the show command comes back (the hide command stays as it is).
void closeMarkerIfOpen(AppDelegate &c)
{
    if (!c.isMarkerOpen)
        return;
    c.markerWindow5->close();
    c.isMarkerOpen = false;
    c.markerShow->setEnabled(true);
}

} // namespace

void AppDelegate::setDelay(qint64 count)
{
    // The badge is drawn at its view's size: lay the window out before it is first shown.
    if (QLayout *layout = delayWindow4->layout())
        layout->activate();
    currentDelay = capture::firstCountdownNumber(count);
    countview->setNumber(currentDelay);

    stopCountdownTimer(*this);
    dTimer = new QTimer(this);
    dTimer->setInterval(capture::kCountdownTickMs);
    connect(dTimer, &QTimer::timeout, this, &AppDelegate::makeDelay);
    connect(countview, &countView::mouseDown, this, &AppDelegate::abortScreenshot,
            Qt::UniqueConnection);
    if (!delayClickCatcher)
        delayClickCatcher = new CancelOnPress(delayWindow4, *this);
    dTimer->start();

    const QSizeF visible = getScreensize(false);
    delayWindow4->setWindowOpacity(1.0);
    shapeBadgeWindow(*this);

    if (isMarkerOpen)
        markerWindow5->close(); // the flag and the menu items stay as they are
    if (generalCheckbox08p->checkState() == Qt::Unchecked && overrideButton1->isChecked()) {
        isMarkerOpen = true;
        capture::showMarkerWindow(*this);
        markerShow->setEnabled(false);
        markerHide->setEnabled(false);
    }

    const bool inCorner = generalCheckbox06p->checkState() != Qt::Unchecked;
    placeWindow(delayWindow4, capture::countdownOrigin(visible, inCorner));
    delayWindow4->show();
    isDelayOpen = true;
}

void AppDelegate::makeDelay()
{
    currentDelay -= 1;
    if (currentDelay >= 0) {
        countview->setNumber(currentDelay);
        return;
    }
    stopCountdownTimer(*this);
    delayWindow4->close();
    isDelayOpen = false;
    closeMarkerIfOpen(*this);

    if (!shotTimer) {
        shotTimer = new QTimer(this);
        shotTimer->setSingleShot(true);
        connect(shotTimer, &QTimer::timeout, this, &AppDelegate::saveScreenshot);
    }
    shotTimer->start(capture::kShotAfterCountMs);
}

void AppDelegate::abortScreenshot()
{
    window->show();
    stopCountdownTimer(*this);
    closeMarkerIfOpen(*this);
    delayWindow4->close();
    isDelayOpen = false;
    isWindowOpen = true;
}
