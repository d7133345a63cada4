// The show button with the real dialogs on a private session bus: the file manager is asked,
// the desktop's default handler stands in when none answers, and when that fails too the
// status line says so in red.
#include "FakeFileManager.h"
#include "FileUrlHandler.h"
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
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
        app.dialogs->folderAnswers.push_back(shots);
        d.selectDestination();
        d.installedStoreDialogs = store::qtStoreDialogs();
        d.generalCheckbox05p->setChecked(c.switch05);
        d.statusLabel1->hide();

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

} // namespace
