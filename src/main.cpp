// The entry point: makes the application and the controller, loads the interface, runs the
// start-up and then the event loop.
#include <QApplication>
#include <QTimer>

#include "AppDelegate.h"
#include "platform/FileWriting.h"
#include "platform/FrameMemory.h"
#include "shell/Bundle.h"
#include "toolkit/QtThreadPool.h"

int main(int argc, char **argv)
{
    platform::keepFrameMemory();
    // Past a file-size limit a write fails and is reported instead of ending the program.
    platform::ignoreFileSizeSignal();
    toolkit::prepareQtThreadPool();
    QApplication application(argc, argv);
    QApplication::setApplicationName(shell::bundleInfoValue(QStringLiteral("CFBundleExecutable")));
    QApplication::setApplicationVersion(shell::bundleInfoValue(QStringLiteral("CFBundleVersion")));
    QApplication::setDesktopFileName(QStringLiteral("pointershot"));

    AppDelegate delegate;
    // Closing the last window does not end the application; Quit does.
    QApplication::setQuitOnLastWindowClosed(
        delegate.applicationShouldTerminateAfterLastWindowClosed());

    const QStringList errors = delegate.loadInterface();
    if (!errors.isEmpty()) {
        for (const QString &error : errors)
            qCritical("start-up: %s", qPrintable(error));
        return 1;
    }
    delegate.applicationWillFinishLaunching();
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return application.exec();
}
