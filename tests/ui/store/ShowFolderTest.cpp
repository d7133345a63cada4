// The show button with the real dialogs on a private session bus: the file manager is asked,
// the desktop's default handler stands in when none answers or there is no bus, and when that
// fails too the status line says so in red.
#include "FakeFileManager.h"
#include "FileUrlHandler.h"
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "store/StoreDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using apptest::LaunchedApp;
using storetest::FakeFileManager;
using testsupport::FileUrlHandler;

namespace {

// The folder chosen as the destination through the fake panel, then the real dialogs behind
// Show, switch 05 as given and the status line hidden.
void chooseWithRealDialogs(LaunchedApp &app, const QString &shots, bool switch05)
{
    AppDelegate &d = app.delegate;
    app.dialogs->folderAnswers.push_back(shots);
    d.selectDestination();
    d.installedStoreDialogs = store::qtStoreDialogs();
    d.generalCheckbox05p->setChecked(switch05);
    d.statusLabel1->hide();
}

TEST(ShowFolder, AsksTheFileManagerThenTheDesktopThenTellsTheUser)
{
    const QString notShown = QStringLiteral("No file manager could show the destination folder.");
    using A = FakeFileManager::Answer;
    enum class Handler { Records, Fails };
    const struct
    {
        const char *name;
        std::optional<A> fileManager;
        bool switch05; // on: the folder opens itself
        Handler handler;
        QString request; // the method; the URI follows
        bool parentOpened, folderOpened, message;
    } cases[] = {
        {"file manager reveals", A::Done, false, Handler::Records, "ShowItems", false, false,
         false},
        {"file manager opens", A::Done, true, Handler::Records, "ShowFolders", false, false, false},
        {"no file manager: the parent", std::nullopt, false, Handler::Records, QString(), true,
         false, false},
        {"no file manager: the folder", std::nullopt, true, Handler::Records, QString(), false,
         true, false},
        {"a refusing file manager: the parent", A::Error, false, Handler::Records, "ShowItems",
         true, false, false},
        {"nothing shows it, revealing", std::nullopt, false, Handler::Fails, QString(), false,
         false, true},
        {"nothing shows it, opening", A::Error, true, Handler::Fails, "ShowFolders", false, false,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::freshDataHome();
        const QString shots = QDir::homePath() + QStringLiteral("/Shots");
        QDir().mkpath(shots);
        const QString uri = QStringLiteral("file://") + shots;
        LaunchedApp app;
        ASSERT_TRUE(app.errors.isEmpty());
        AppDelegate &d = app.delegate;
        chooseWithRealDialogs(app, shots, c.switch05);

        std::unique_ptr<FakeFileManager> fileManager;
        if (c.fileManager) {
            fileManager = std::make_unique<FakeFileManager>(*c.fileManager);
            ASSERT_TRUE(fileManager->registered());
        }
        FileUrlHandler handler;
        // A slot the handler lacks: the desktop services report that nothing opened the URL.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &handler,
                                        c.handler == Handler::Records ? "open" : "missing");

        d.show1Clicked(nullptr);
        const bool settles = QTest::qWaitFor(
            [&] {
                return !handler.opened.isEmpty() || !d.statusLabel1->isHidden()
                    || (fileManager && !fileManager->requests.isEmpty());
            },
            5000);
        // Anything that would come late comes now.
        QTest::qWait(200);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        EXPECT_TRUE(settles);

        EXPECT_EQ((fileManager ? fileManager->requests : QStringList()).join(u'|').toStdString(),
                  (c.request.isEmpty() ? QString() : c.request + u' ' + uri).toStdString());
        QStringList opened, expected;
        for (const QUrl &url : handler.opened)
            opened << url.toString();
        if (c.parentOpened)
            expected << QUrl::fromLocalFile(QDir::homePath()).toString();
        if (c.folderOpened)
            expected << QUrl::fromLocalFile(shots).toString();
        EXPECT_EQ(opened.join(u'|').toStdString(), expected.join(u'|').toStdString());
        EXPECT_EQ(!d.statusLabel1->isHidden(), c.message);
        if (c.message) {
            EXPECT_EQ(d.statusLabel1->text().toStdString(), notShown.toStdString());
            EXPECT_EQ(d.statusLabel1->palette().color(QPalette::WindowText), QColor(Qt::red));
        }
    }
}

// Set in the child that runs the cases without a session bus.
constexpr char withoutBusChild[] = "POINTERSHOT_TEST_WITHOUT_BUS";

// Where no session bus can be reached (its address leads nowhere), the desktop's handler shows
// the folder; when it fails too, the red line. A process keeps the bus it reached first, so the
// cases run in a child of their own, started with such an address.
TEST(ShowFolderWithoutBus, TheDesktopShowsTheFolderOrTheUserIsTold)
{
    if (!qEnvironmentVariableIsSet(withoutBusChild)) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + testsupport::testHome()
                               + QStringLiteral("/no-bus"));
        environment.insert(QLatin1String(withoutBusChild), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ShowFolderWithoutBus.*")});
        const bool ended = child.waitForFinished(60000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const std::string output = child.readAll().toStdString();
        ASSERT_TRUE(ended) << "the child did not end\n" << output;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(child.exitCode(), 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
        return;
    }

    ASSERT_FALSE(QDBusConnection::sessionBus().isConnected());
    const struct
    {
        const char *name;
        bool switch05; // on: the folder opens itself
        bool handlerOpens;
        bool parentOpened, folderOpened;
    } cases[] = {
        {"revealing: the parent", false, true, true, false},
        {"opening: the folder", true, true, false, true},
        {"revealing, the handler fails", false, false, false, false},
        {"opening, the handler fails", true, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::freshDataHome();
        const QString shots = QDir::homePath() + QStringLiteral("/Shots");
        QDir().mkpath(shots);
        LaunchedApp app;
        ASSERT_TRUE(app.errors.isEmpty());
        AppDelegate &d = app.delegate;
        chooseWithRealDialogs(app, shots, c.switch05);

        FileUrlHandler handler;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &handler,
                                        c.handlerOpens ? "open" : "missing");
        d.showButton1->click();
        const bool settles = QTest::qWaitFor(
            [&] { return !handler.opened.isEmpty() || !d.statusLabel1->isHidden(); }, 5000);
        QTest::qWait(200);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        EXPECT_TRUE(settles);

        QStringList opened, expected;
        for (const QUrl &url : handler.opened)
            opened << url.toString();
        if (c.parentOpened)
            expected << QUrl::fromLocalFile(QDir::homePath()).toString();
        if (c.folderOpened)
            expected << QUrl::fromLocalFile(shots).toString();
        EXPECT_EQ(opened.join(u'|').toStdString(), expected.join(u'|').toStdString());
        const bool told = !c.handlerOpens;
        EXPECT_EQ(!d.statusLabel1->isHidden(), told);
        if (told) {
            EXPECT_EQ(d.statusLabel1->text().toStdString(),
                      "No file manager could show the destination folder.");
            EXPECT_EQ(d.statusLabel1->palette().color(QPalette::WindowText), QColor(Qt::red));
        }
    }
}

} // namespace
