// The request to the file manager on a private session bus: what it is asked, what stands in
// when it does not answer, and that the caller never waits for the answer.
#include "FakeFileManager.h"

#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "store/FileManagerRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using store::FolderView;
using storetest::FakeFileManager;

namespace {

// A folder whose URI needs escapes: a blank and two accented letters.
struct ShownFolder
{
    QString path = QDir::homePath() + QStringLiteral("/Shots \u00e9t\u00e9");
    QString uri
        = QStringLiteral("file://") + QDir::homePath() + QStringLiteral("/Shots%20%C3%A9t%C3%A9");
    ShownFolder() { QDir().mkpath(path); }
};

// What the request did besides asking: the URLs handed to the default handler, and the
// failures told.
struct Outcome
{
    QList<QUrl> opened;
    int failures = 0;
    bool openSucceeds = true;

    std::function<bool(const QUrl &)> opener()
    {
        return [this](const QUrl &url) {
            opened << url;
            return openSucceeds;
        };
    }
    std::function<void()> failed()
    {
        return [this] { ++failures; };
    }
};

// Lists as one text each, so that a failure reads.
std::string text(const QStringList &items)
{
    return items.join(QLatin1String(" | ")).toStdString();
}

std::string text(const QList<QUrl> &urls)
{
    QStringList items;
    for (const QUrl &url : urls)
        items << url.toString();
    return text(items);
}

bool requestPending(const QObject &context)
{
    return !context.findChildren<QDBusPendingCallWatcher *>().isEmpty();
}

TEST(FileManagerRequest, AsksTheFileManagerOrOpensTheFolderInstead)
{
    const ShownFolder folder;
    const QUrl parent = QUrl::fromLocalFile(QDir::homePath());
    const QUrl itself = QUrl::fromLocalFile(folder.path);
    using A = FakeFileManager::Answer;
    const struct
    {
        const char *name;
        std::optional<A> fileManager; // none: nobody owns the name
        FolderView view;
        bool openSucceeds;
        QString request;
        QList<QUrl> opened;
        int failures;
    } cases[] = {
        {"shown opened",
         A::Done,
         FolderView::Opened,
         true,
         QStringLiteral("ShowFolders ") + folder.uri,
         {},
         0},
        {"shown selected",
         A::Done,
         FolderView::Selected,
         true,
         QStringLiteral("ShowItems ") + folder.uri,
         {},
         0},
        {"refused opened",
         A::Error,
         FolderView::Opened,
         true,
         QStringLiteral("ShowFolders ") + folder.uri,
         {itself},
         0},
        {"refused selected",
         A::Error,
         FolderView::Selected,
         true,
         QStringLiteral("ShowItems ") + folder.uri,
         {parent},
         0},
        {"no file manager, opened", std::nullopt, FolderView::Opened, true, QString(), {itself}, 0},
        {"no file manager, selected",
         std::nullopt,
         FolderView::Selected,
         true,
         QString(),
         {parent},
         0},
        {"no file manager, no handler",
         std::nullopt,
         FolderView::Selected,
         false,
         QString(),
         {parent},
         1},
        {"refused, no handler",
         A::Error,
         FolderView::Opened,
         false,
         QStringLiteral("ShowFolders ") + folder.uri,
         {itself},
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FakeFileManager> fileManager;
        if (c.fileManager) {
            fileManager = std::make_unique<FakeFileManager>(*c.fileManager);
            ASSERT_TRUE(fileManager->registered());
        }
        QObject context;
        Outcome outcome;
        outcome.openSucceeds = c.openSucceeds;
        store::showInFileManager(folder.path, c.view, &context, outcome.opener(), outcome.failed());
        // Nothing stands in before the bus has answered.
        EXPECT_TRUE(outcome.opened.isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !requestPending(context); }, 5000));
        EXPECT_EQ(text(fileManager ? fileManager->requests : QStringList()),
                  c.request.toStdString());
        EXPECT_EQ(text(outcome.opened), text(c.opened));
        EXPECT_EQ(outcome.failures, c.failures);
    }
}

// The file manager takes its time: the caller has its answer at once and the event loop goes
// on meanwhile; only the late answer settles what happens.
TEST(FileManagerRequest, TheCallerDoesNotWaitForTheAnswer)
{
    const ShownFolder folder;
    FakeFileManager fileManager(FakeFileManager::Answer::Held);
    ASSERT_TRUE(fileManager.registered());
    QObject context;
    Outcome outcome;
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(0);

    store::showInFileManager(folder.path, FolderView::Selected, &context, outcome.opener(),
                             outcome.failed());
    EXPECT_EQ(ticks, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileManager.requests.isEmpty(); }, 5000));
    const int ticksWhileAsked = ticks;
    QTest::qWait(100);
    EXPECT_GT(ticks, ticksWhileAsked) << "the event loop stopped while the request was open";
    EXPECT_TRUE(requestPending(context));
    EXPECT_TRUE(outcome.opened.isEmpty());
    EXPECT_EQ(outcome.failures, 0);

    ASSERT_TRUE(fileManager.release());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !requestPending(context); }, 5000));
    EXPECT_EQ(text(fileManager.requests),
              (QStringLiteral("ShowItems ") + folder.uri).toStdString());
    EXPECT_TRUE(outcome.opened.isEmpty());
    EXPECT_EQ(outcome.failures, 0);
}

// A file manager that never answers holds the folder back a few seconds, not the bus's own 25:
// the desktop's handler then opens it.
TEST(FileManagerRequest, AFileManagerThatHangsIsGivenUpOnSoon)
{
    const ShownFolder folder;
    FakeFileManager fileManager(FakeFileManager::Answer::Held);
    ASSERT_TRUE(fileManager.registered());
    QObject context;
    Outcome outcome;
    store::showInFileManager(folder.path, FolderView::Opened, &context, outcome.opener(),
                             outcome.failed());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !outcome.opened.isEmpty(); }, 8000));
    EXPECT_EQ(outcome.opened, QList<QUrl> {QUrl(folder.uri)}) << text(outcome.opened);
    EXPECT_FALSE(requestPending(context));
    EXPECT_EQ(outcome.failures, 0);
    fileManager.release();
}

// A window closed before the bus answered hears nothing: its controller may be gone too.
TEST(FileManagerRequest, NothingRunsForAContextThatIsGone)
{
    const ShownFolder folder;
    Outcome gone;
    gone.openSucceeds = false;
    auto context = std::make_unique<QObject>();
    store::showInFileManager(folder.path, FolderView::Opened, context.get(), gone.opener(),
                             gone.failed());
    context.reset();

    // A second request on the same connection, answered after the first.
    QObject kept;
    Outcome later;
    later.openSucceeds = false;
    store::showInFileManager(folder.path, FolderView::Opened, &kept, later.opener(),
                             later.failed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.failures == 1; }, 5000));
    QTest::qWait(50);
    EXPECT_TRUE(gone.opened.isEmpty());
    EXPECT_EQ(gone.failures, 0);
}

} // namespace
