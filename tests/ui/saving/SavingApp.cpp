/*
 * Lets tests of opening, saving and printing run unattended. The launched application gets panels
 * that log what they were asked and take file answers from the front of queues the test fills
 * beforehand. An empty queue gives nullopt, so an unplanned panel returns no file instead of
 * blocking. Two helpers shorten waiting: one runs a timer's work at once, the other turns the
 * event loop until a condition holds.
 */
#include "SavingApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPrinter>
#include <QTextEdit>
#include <QTimer>

namespace savingtest {

void FakeCaptureDialogs::print(QWidget *, QPrinter &printer, QTextEdit &view)
{
    printed << Printed {view.font().family(), view.font().pointSizeF(), view.toPlainText(),
                        printer.pageLayout().margins(QPageLayout::Point).top()};
}

std::optional<QString> FakeCaptureDialogs::chooseFileToOpen(QWidget *, const QString &startFolder,
                                                            const QString &title,
                                                            const QString &message,
                                                            const QStringList &types)
{
    openAsked << Asked {startFolder, title, message, QString(), types};
    if (openAnswers.empty())
        return std::nullopt;
    const auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

std::optional<QString> FakeCaptureDialogs::chooseFileToSave(QWidget *, const QString &startFolder,
                                                            const QString &title,
                                                            const QString &message,
                                                            const QString &defaultName,
                                                            const QString &extension)
{
    saveAsked << Asked {startFolder, title, message, defaultName, {extension}};
    if (saveAnswers.empty())
        return std::nullopt;
    const auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

SavingApp::SavingApp()
{
    // After a failed load the panels are left alone; SavingTest's SetUp then stops on the errors.
    if (errors.isEmpty())
        delegate.installedCaptureDialogs = captureDialogs;
}

bool fire(QTimer *timer)
{
    if (!timer || !timer->isActive())
        return false;
    // Stopped before its work runs, as a real timeout does; otherwise it would fire again when its
    // time came. A repeating timer keeps running.
    if (timer->isSingleShot())
        timer->stop();
    // timeout is a private signal that code outside QTimer cannot emit, so it is invoked by name.
    return QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

bool waitFor(const std::function<bool()> &condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // Tested after the condition, so the condition is checked at least once even with a limit
        // of 0.
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace savingtest
