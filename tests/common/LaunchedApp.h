#pragma once

#include "AppDelegate.h"
#include "TestSupport.h"
#include "capture/CaptureDialogs.h"
#include "store/StoreDialogs.h"
#include "toolkit/Picture.h"
#include "views/displayView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace apptest {

// The store's dialogs answering from queues and remembering what they were asked, so the flows
// run without modal loops. A question's answer is held until the test gives it, as a sheet's
// would be.
class FakeStoreDialogs : public store::StoreDialogs
{
public:
    std::deque<std::optional<QString>> textAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    QStringList prompts, defaults, acceptTitles, startFolders, opened, revealed;
    QStringList questions;
    std::function<void(int)> pendingAnswer;

    std::optional<QString> askText(QWidget *, const QString &prompt, const QString &defaultText,
                                   const QString &, const QString &acceptTitle,
                                   const QString &) override;
    std::optional<QString> chooseFolder(QWidget *, const QString &startFolder, const QString &,
                                        const QString &, bool) override;
    void askQuestion(QWidget *, const QString &message, const QString &, const QString &,
                     std::function<void(int)> answered) override;
    void openFolder(QWidget *, const QString &path, std::function<void()>) override
    {
        opened << path;
    }
    void revealFolder(QWidget *, const QString &path, std::function<void()>) override
    {
        revealed << path;
    }

    // Gives the held question its answer (1000, 1001); false when none is up.
    bool answer(int returnCode);
};

// The print, open, save and alert panels answering from queues and remembering what they were
// asked, so the flows run without modal loops.
class FakeCaptureDialogs : public capture::CaptureDialogs
{
public:
    struct Printed
    {
        QString family;
        double pointSize = 0;
        QString text;
        double topMargin = 0;
    };
    QList<Printed> printed;
    QStringList warnings;
    struct Asked
    {
        QString startFolder, title, message, defaultName;
        QStringList types;
    };
    QList<Asked> openAsked, saveAsked;
    std::deque<std::optional<QString>> openAnswers, saveAnswers;

    void print(QWidget *, QPrinter &printer, QTextEdit &view) override;
    void warn(QWidget *, const QString &message) override { warnings << message; }
    std::optional<QString> chooseFileToOpen(QWidget *, const QString &startFolder,
                                            const QString &title, const QString &message,
                                            const QStringList &types) override;
    std::optional<QString> chooseFileToSave(QWidget *, const QString &startFolder,
                                            const QString &title, const QString &message,
                                            const QString &defaultName,
                                            const QString &extension) override;
};

// One launch of the application on the current data home: the real interface files, the whole
// start-up, then the fake store dialogs and capture panels in place of the real ones.
struct LaunchedApp
{
    LaunchedApp();
    AppDelegate delegate;
    std::shared_ptr<FakeStoreDialogs> dialogs = std::make_shared<FakeStoreDialogs>();
    std::shared_ptr<FakeCaptureDialogs> captureDialogs = std::make_shared<FakeCaptureDialogs>();
    QStringList errors;

    // The enabled states of the 17 frozen menu items, in their order.
    QList<bool> frozenItemStates() const;
};

// A test that starts with a launch on a fresh data home.
class LaunchedTest : public ::testing::Test
{
public:
    void SetUp() override { launch(); }

    // Launches afresh on a new data home, ending the launch before.
    void launch();

    AppDelegate &d() { return app->delegate; }
    const AppDelegate &d() const { return app->delegate; }
    FakeStoreDialogs &dialogs() { return *app->dialogs; }
    bool menuFrozen() const;

    // The intervals of the preview refreshes still to come, in milliseconds.
    QList<int> pendingRefreshes();

    // Closes the main window as its close box does.
    void closeMainWindow();

    // The text colour a field shows (an editable combo box through its edit field).
    static QColor textColour(QWidget *field);

    // Types the text as an edit would, then tells the controller.
    void type(QWidget *field, const QString &text);

    // Puts a marker picture into the preview pane; true afterwards while it is still shown,
    // i.e. no preview was made since.
    void markPreview();
    bool previewUnchanged();

    std::unique_ptr<LaunchedApp> app;
    Picture marker;
};

// The main window's client area in the model's coordinates (bottom-left origin).
QRectF modelFrame(const AppDelegate &delegate);

// Runs a pending timer's work now, as if its time had come; false when it was not running.
bool fire(QTimer *timer);

// Processes events until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int milliseconds = 3000);

// Runs the event loop until done() holds or about three seconds have passed, resting a little
// between rounds.
bool processUntil(const std::function<bool()> &done);

} // namespace apptest
