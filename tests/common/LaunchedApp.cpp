/*
 * Launches the whole application inside a test and lets the test drive its window without modal
 * dialogs. A LaunchedApp loads the interface, runs the two start-up calls in order and then swaps
 * in the fake dialogs, which a test feeds through answer queues and reads back through lists.
 * LaunchedTest owns one such launch at a time and replaces it in launch(), so references taken
 * from d() or dialogs() end with the old one. The free functions at the end deal with time: fire()
 * runs one timer at once, while waitFor() and processUntil() turn the event loop until a condition
 * holds or the time is up.
 */
#include "LaunchedApp.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QPageLayout>
#include <QPalette>
#include <QPrinter>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include "platform/Screens.h"
#include "shell/MenuFreeze.h"
#include "views/displayView.h"

namespace apptest {

std::optional<QString> FakeStoreDialogs::askText(QWidget *, const QString &prompt,
                                                 const QString &defaultText, const QString &,
                                                 const QString &acceptTitle, const QString &)
{
    // The request is noted before the queue is looked at, so a test can check it even when no
    // answer was prepared.
    prompts << prompt;
    defaults << defaultText;
    acceptTitles << acceptTitle;
    // An empty queue gives the same result as a queued nullopt, so a flow that asks more often
    // than planned goes on without a text instead of blocking.
    if (textAnswers.empty())
        return std::nullopt;
    const auto answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
}

std::optional<QString> FakeStoreDialogs::chooseFolder(QWidget *, const QString &startFolder,
                                                      const QString &, const QString &, bool)
{
    startFolders << startFolder;
    if (folderAnswers.empty())
        return std::nullopt;
    const auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

void FakeStoreDialogs::askQuestion(QWidget *, const QString &message, const QString &,
                                   const QString &, std::function<void(int)> answered)
{
    questions << message;
    // There is one slot: a second question replaces the callback of the first, while both messages
    // stay in questions.
    pendingAnswer = std::move(answered);
}

bool FakeStoreDialogs::answer(int returnCode)
{
    if (!pendingAnswer)
        return false;
    // The callback is moved out and the slot cleared before the call. If the callback asks another
    // question, that one's callback then stays in pendingAnswer.
    auto answered = std::move(pendingAnswer);
    pendingAnswer = nullptr;
    answered(returnCode);
    return true;
}

void FakeCaptureDialogs::print(QWidget *, QPrinter &printer, QTextEdit &view)
{
    // The margin is converted to points, whatever unit the page layout uses.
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

LaunchedApp::LaunchedApp()
{
    // After an error the delegate stays unstarted and the fakes are not installed, so errors must
    // be checked before the delegate is used.
    errors = delegate.loadInterface();
    if (!errors.isEmpty())
        return;
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching();
    delegate.installedStoreDialogs = dialogs;
    delegate.installedCaptureDialogs = captureDialogs;
}

QList<bool> LaunchedApp::frozenItemStates() const
{
    // The list below fixes the order of the result: index 0 is appPreferences, index 16 is
    // screenshotTake.
    const AppDelegate &c = delegate;
    QList<bool> states;
    for (const QAction *item :
         {c.appPreferences, c.appQuicktour, c.appSavesettings, c.appLoadsettings,
          c.appDefaultsettings, c.fileOpen, c.fileSave, c.fileSaveAs, c.fileExport,
          c.filePrintsetup, c.filePrint, c.helpSupport, c.helpUserguide, c.presetAdd,
          c.presetDelete, c.presetRename, c.screenshotTake})
        states << item->isEnabled();
    return states;
}

void LaunchedTest::launch()
{
    // The old launch is destroyed before the environment changes, so its destructors still see the
    // folders it ran with and two launches do not overlap.
    app.reset();
    testsupport::freshDataHome();
    app = std::make_unique<LaunchedApp>();
    // A fatal failure returns from this function but not from its callers. A SetUp() that builds
    // on this one has to ask HasFatalFailure() before it touches the delegate.
    ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
}

bool LaunchedTest::menuFrozen() const
{
    return app->delegate.menuFreeze && app->delegate.menuFreeze->isFrozen();
}

QList<int> LaunchedTest::pendingRefreshes()
{
    QList<int> intervals;
    // The timers are found by object name at any depth below the delegate; one that is stopped or
    // has run out is skipped.
    for (const QTimer *timer : d().findChildren<QTimer *>(QStringLiteral("previewRefresh"))) {
        if (timer->isActive())
            intervals << timer->interval();
    }
    return intervals;
}

void LaunchedTest::closeMainWindow()
{
    d().window->close();
    // Without a tray the application quits once its main window has closed; the test goes on.
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
}

QColor LaunchedTest::textColour(QWidget *field)
{
    if (auto *box = qobject_cast<QComboBox *>(field))
        field = box->lineEdit();
    return field->palette().color(QPalette::Text);
}

void LaunchedTest::type(QWidget *field, const QString &text)
{
    if (auto *box = qobject_cast<QComboBox *>(field))
        box->setEditText(text);
    else
        qobject_cast<QLineEdit *>(field)->setText(text);
    // Setting a text from code does not emit QLineEdit's textEdited, so the controller is told
    // directly.
    d().controlTextDidChange(field);
}

void LaunchedTest::markPreview()
{
    QImage image(3, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    marker = Picture::fromImage(image);
    d().displayview->setImage(marker);
}

bool LaunchedTest::previewUnchanged()
{
    // QImage compares size and pixels, so any rebuilt picture that differs from the marker counts
    // as a change.
    return d().displayview->myImage().image == marker.image;
}

QRectF modelFrame(const AppDelegate &delegate)
{
    return platform::fromQtGlobal(QRectF(delegate.window->geometry()));
}

bool fire(QTimer *timer)
{
    if (!timer || !timer->isActive())
        return false;
    // Stopped before the signal, as Qt does it; otherwise the timer would run a second time when
    // its real time came. A repeating timer goes on running.
    if (timer->isSingleShot())
        timer->stop();
    // The timeout signal takes a private argument and cannot be emitted from outside, so it is
    // invoked by name. The direct connection runs it before this call returns.
    return QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

bool waitFor(const std::function<bool()> &condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // limit of 0.
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool processUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(3000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The pause keeps the loop from taking a full processor core while it waits for other
        // threads or processes.
        QThread::msleep(5);
    }
    return true;
}

} // namespace apptest
