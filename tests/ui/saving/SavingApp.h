#pragma once

#include "AppDelegate.h"
#include "StoreApp.h"
#include "TestSupport.h"
#include "capture/CaptureDialogs.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace savingtest {

// Panels that answer from queues and remember what they were asked, so the flows run without
// modal loops.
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

// One launch of the application on a fresh data home: the real interface files, the whole
// start-up, then fake panels.
struct SavingApp : storetest::StoreApp
{
    SavingApp();
    std::shared_ptr<FakeCaptureDialogs> captureDialogs = std::make_shared<FakeCaptureDialogs>();
};

// A test that starts with a fresh launch.
class SavingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::freshDataHome();
        app = std::make_unique<SavingApp>();
        ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
    }
    AppDelegate &c() { return app->delegate; }

    std::unique_ptr<SavingApp> app;
};

// Runs a pending timer's work now, as if its time had come; false when it was not running.
bool fire(QTimer *timer);

// Processes events until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int milliseconds = 3000);

} // namespace savingtest
