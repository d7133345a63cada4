/*
 * Relaunches the program on a fresh data home and lets tests read its menu freeze and refresh
 * timers, close its main window and wait on the event loop.
 */
#include "ShellApp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QThread>
#include <QTimer>

#include "TestSupport.h"
#include "shell/MenuFreeze.h"

namespace shelltest {

void ShellApp::launch()
{
    // The old program must be gone before the data home is replaced and the next one starts.
    app.reset();
    testsupport::freshDataHome();
    app = std::make_unique<storetest::StoreApp>();
    ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
}

bool ShellApp::menuFrozen() const
{
    // Without a freeze object the menu counts as not frozen.
    return app->delegate.menuFreeze && app->delegate.menuFreeze->isFrozen();
}

QList<int> ShellApp::pendingRefreshes()
{
    QList<int> intervals;
    for (const QTimer *timer : d().findChildren<QTimer *>(QStringLiteral("previewRefresh"))) {
        if (timer->isActive())
            intervals << timer->interval();
    }
    return intervals;
}

void ShellApp::closeMainWindow()
{
    d().window->close();
    // Without a tray the application quits once its main window has closed; the test goes on.
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
}

bool processUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(3000);
    // A condition that already holds returns at once, without processing events.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

} // namespace shelltest
