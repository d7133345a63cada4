// Whether a shot may be taken, the take command's enabling, and the report of a shot that
// could not be written.
#include "LaunchedApp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "TestSupport.h"
#include "platform/FileWriting.h"
#include "shell/Localized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Each test starts from settings under which a shot is allowed, so a case that changes one of them
// shows the effect of that change alone. The tests that loop over cases call SetUp again by hand
// to get back to this state.
class TakeCommand : public apptest::LaunchedTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the lines below write into the controls of the
        // application reached through d().
        LaunchedTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // A shot that may be taken: an existing folder and a plain name, every switch off.
        d().pathControl1->setText(folder.path());
        d().fileField1->setText(QStringLiteral("shot"));
        for (QCheckBox *box : {d().glowButton1, d().clipButton1, d().overrideButton1,
                               d().delayButton1, d().writeButton1})
            box->setChecked(false);
        // The glow sizes are good ones although the glow is off. A case that turns the glow on and
        // sets one size to 1025 or 129 is then refused for that size and not for a leftover in
        // another field.
        d().sizeCombobox1a->setEditText(QStringLiteral("24"));
        d().sizeCombobox1b->setEditText(QStringLiteral("2"));
        d().sizeCombobox1c->setEditText(QStringLiteral("4"));
        // Both coordinates are filled for the same reason: with the override on, an emptied y
        // field is the only thing wrong.
        d().xField1->setText(QStringLiteral("100"));
        d().yField1->setText(QStringLiteral("100"));
    }

    // One folder serves the whole test. Calling SetUp again does not empty it, so files made in
    // one case are still there in the next.
    QTemporaryDir folder;
};

} // namespace

TEST_F(TakeCommand, EachConditionDecidesAndTheTakeCommandFollows)
{
    struct Case
    {
        const char *what;
        // Applied after SetUp, on top of the allowed state.
        std::function<void(AppDelegate &)> change;
        bool can;
        // Whether invalidView2 should show. It goes with a bad file name only: a missing folder
        // also refuses the shot but leaves it hidden.
        bool nameWarning;
    };
    const Case cases[] = {
        {"all well", [](AppDelegate &) {}, true, false},
        {"folder missing",
         [](AppDelegate &d) { d.pathControl1->setText(QStringLiteral("/no/such/folder")); }, false,
         false},
        {"empty name", [](AppDelegate &d) { d.fileField1->clear(); }, false, true},
        {"name with a slash", [](AppDelegate &d) { d.fileField1->setText(QStringLiteral("a/b")); },
         false, true},
        {"name too long", [](AppDelegate &d) { d.fileField1->setText(QString(250, 'a')); }, false,
         true},
        {"glow on, glow size too large",
         [](AppDelegate &d) {
             // The same 1025 comes back in the next case with the glow off and is accepted there:
             // a size counts only while its switch is on.
             d.glowButton1->setChecked(true);
             d.sizeCombobox1a->setEditText(QStringLiteral("1025"));
         },
         false, false},
        {"glow off, glow size too large",
         [](AppDelegate &d) { d.sizeCombobox1a->setEditText(QStringLiteral("1025")); }, true,
         false},
        {"glow on, shadow too large",
         [](AppDelegate &d) {
             d.glowButton1->setChecked(true);
             d.sizeCombobox1c->setEditText(QStringLiteral("129"));
         },
         false, false},
        {"clip on, no corner",
         [](AppDelegate &d) {
             d.clipButton1->setChecked(true);
             d.startPButton1->setCurrentIndex(0);
         },
         false, false},
        {"override on, y empty",
         [](AppDelegate &d) {
             d.overrideButton1->setChecked(true);
             d.yField1->clear();
         },
         false, false},
        {"override off, y empty", [](AppDelegate &d) { d.yField1->clear(); }, true, false},
        {"mouse switch is not consulted",
         [](AppDelegate &d) { d.mouseButton1->setChecked(!d.mouseButton1->isChecked()); }, true,
         false},
    };
    for (const Case &k : cases) {
        // Without this reset the changes would pile up, and the missing folder of the second case
        // would make every later one fail to take a shot.
        SetUp();
        k.change(d());
        EXPECT_EQ(d().canTakeScreenshot(), k.can) << k.what;
        // isVisibleTo asks whether the view would show if the window did, so the answer does not
        // depend on the window being on screen.
        EXPECT_EQ(d().invalidView2->isVisibleTo(d().window), k.nameWarning) << k.what;
        // Carries the answer over to the menu action and the toolbar, which are checked next.
        d().validateTakeScreenshot();
        EXPECT_EQ(d().screenshotTake->isEnabled(), k.can) << k.what;
        // Guards the at(1) below, which must not be called on a shorter list.
        ASSERT_GE(d().toolbarItemState.size(), 2);
        EXPECT_EQ(d().toolbarItemState.at(1), k.can ? QStringLiteral("1") : QStringLiteral("0"))
            << k.what;
    }
}

// The save step is called directly, not through the take command, so it has to cope by itself with
// settings that the checks before a shot would refuse.
TEST_F(TakeCommand, ShotThatCannotBeWrittenIsReported)
{
    struct Case
    {
        const char *what;
        std::function<void(AppDelegate &)> change;
        // The general message, used by the cases below that give only a name and a change.
        const char *message = "statusMessageShotNotSaved";
    };
    const Case cases[] = {
        {"folder gone",
         [this](AppDelegate &d) {
             // Nothing creates this subfolder, so the destination is missing while its parent
             // exists and can be listed afterwards.
             d.pathControl1->setText(folder.filePath(QStringLiteral("gone")));
         },
         "statusMessageShotFolderGone"},
        {"folder gone, overwrite on",
         [this](AppDelegate &d) {
             d.pathControl1->setText(folder.filePath(QStringLiteral("gone")));
             d.writeButton1->setChecked(true);
         },
         "statusMessageShotFolderGone"},
        // A loaded snapshot can bring back a name that the field check refuses.
        {"name with a slash",
         [](AppDelegate &d) { d.fileField1->setText(QStringLiteral("../escape")); }},
        {"name with NUL", [](AppDelegate &d) { d.fileField1->setText(QString(QChar(0))); }},
        {"no format", [](AppDelegate &d) { d.formatPButton1->setCurrentIndex(-1); }},
    };
    for (const Case &k : cases) {
        SetUp();
        // Hidden first, so a visible label can only come from this save.
        d().statusLabel1->hide();
        k.change(d());
        d().saveScreenshot();
        EXPECT_TRUE(d().statusLabel1->isVisibleTo(d().window)) << k.what;
        EXPECT_EQ(d().statusLabel1->text(), localized(QLatin1String(k.message))) << k.what;
        EXPECT_EQ(d().statusLabel1->palette().color(QPalette::WindowText), QColor(Qt::red))
            << k.what;
        // Hidden files are listed too, since unfinished pictures can have names that begin with a
        // dot.
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << k.what;
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("escape.png")))) << k.what;
    }
    // The comparison above would also pass if both texts were empty; this rules that out for the
    // general message.
    EXPECT_FALSE(localized(QStringLiteral("statusMessageShotNotSaved")).isEmpty());
}

// A write the disk refuses, over an older shot or under a new number, keeps the older shot
// whole, adds no file and says why in the red status line; the log says why in one line that
// names the shot the user would have got.
TEST_F(TakeCommand, ShotTheDiskRefusesSaysWhyAndKeepsTheOlderShot)
{
    struct Case
    {
        const char *what;
        qint64 bytesTaken; // negative: no file can be made in the folder
        // The errno value the write fails with. EIO has no message of its own here and gets the
        // general one.
        int error;
        const char *message;
    };
    const Case cases[] = {
        {"disk full", 0, ENOSPC, "statusMessageShotNoSpace"},
        {"disk full after some bytes", 100, ENOSPC, "statusMessageShotNoSpace"},
        {"file-size limit", 50, EFBIG, "statusMessageShotFileTooLarge"},
        {"folder refuses new files", -1, EACCES, "statusMessageShotNoPermission"},
        {"input/output error", 10, EIO, "statusMessageShotNotSaved"},
    };
    const QString older = folder.filePath(QStringLiteral("shot.png"));
    // With overwrite on the shot aims at shot.png itself; with it off that name is taken, so it
    // aims at shot_001.png.
    for (const bool overwrite : {true, false}) {
        for (const Case &k : cases) {
            SCOPED_TRACE(testing::Message() << k.what << (overwrite ? ", overwrite on" : ""));
            SetUp();
            {
                // The inner block closes the file, so all its bytes are on disk before the shot.
                // Opening it for writing also renews the content in each round.
                QFile file(older);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(80037, 'o'));
            }
            d().formatPButton1->setCurrentIndex(4); // PNG: the older shot's name, or the next
            d().writeButton1->setChecked(overwrite);
            d().statusLabel1->hide();
            ::testing::internal::CaptureStderr();
            {
                // The fault lasts only for this block; it must be gone before the next round
                // writes the older shot again.
                const platform::ScopedWriteFault fault(k.bytesTaken, k.error);
                d().saveScreenshot();
            }
            // Ends the capture begun above. Each round needs this pair, as a second capture cannot
            // start while one is running.
            const std::string log = ::testing::internal::GetCapturedStderr();
            const std::string shot
                = folder.filePath(overwrite ? "shot.png" : "shot_001.png").toStdString();
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            EXPECT_NE(log.find(shot + ": "), std::string::npos) << log;
            // The log must name the shot itself, not the temporary file it was being written to.
            EXPECT_EQ(log.find(".part"), std::string::npos) << log;
            EXPECT_TRUE(d().statusLabel1->isVisibleTo(d().window));
            EXPECT_EQ(d().statusLabel1->text(), localized(QLatin1String(k.message)));
            EXPECT_EQ(d().statusLabel1->palette().color(QPalette::WindowText), QColor(Qt::red));
            // Exactly one name: neither a shot_001.png nor a hidden partial file may remain.
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList {QStringLiteral("shot.png")});
            QFile file(older);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray(80037, 'o'));
        }
    }
    // Some of these keys are not reached by the cases above, so their texts are checked here: a
    // user must not be shown the bare key.
    for (const char *key : {"statusMessageShotNoSpace", "statusMessageShotNoPermission",
                            "statusMessageShotFolderGone", "statusMessageShotFileTooLarge",
                            "statusMessageShotPictureTooLarge", "statusMessageShotNotEncoded"})
        EXPECT_NE(localized(QLatin1String(key)), QLatin1String(key)) << key;
}

// A numbered shot clears what killed shots left in its folder, this version's and an earlier
// one's, but not a file a writer still holds, whose process id is not seen here (another
// process-id namespace sharing the folder).
TEST_F(TakeCommand, NumberedShotRemovesOnlyWhatEndedWritesLeft)
{
    // All four names carry this ended process's id, so the id cannot tell the held files from the
    // abandoned ones; only the lock does.
    const QString ended = QString::number(testsupport::endedProcessId());
    struct Case
    {
        QString name;
        bool held;
    };
    const Case cases[] = {
        {".shot.png." + ended + "-0123456789abcdef.part", false},
        {".shot.png." + ended + "-1123456789abcdef.part", true},
        {".shot-" + ended + "-0123456789abcdef.part", false},
        {".shot-" + ended + "-1123456789abcdef.part", true},
    };
    QList<QByteArray> heldPaths;
    for (const Case &k : cases) {
        // Closed at the end of each round, so this process has none of the files open when the
        // child locks them.
        QFile file(folder.filePath(k.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("half a picture") > 0);
        if (k.held)
            heldPaths << QFile::encodeName(file.fileName());
    }
    // The descriptors are left open on purpose, because closing one would drop its lock. The child
    // keeps them until this object goes at the end of the test, after the save and the checks.
    // LOCK_NB makes a lock that cannot be had a failure instead of a wait.
    const testsupport::HeldInChild writers([&heldPaths] {
        for (const QByteArray &path : heldPaths) {
            const int fd = ::open(path.constData(), O_RDWR);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                return false;
        }
        return true;
    });
    // Without the locks the held files would count as abandoned, and the result below would mean
    // nothing.
    ASSERT_TRUE(writers.held());
    d().formatPButton1->setCurrentIndex(4); // PNG
    d().statusLabel1->hide();
    d().saveScreenshot();

    EXPECT_FALSE(d().statusLabel1->isVisibleTo(d().window))
        << d().statusLabel1->text().toStdString();
    // The new shot gets the plain name, since no shot.png exists yet. With the two held files that
    // makes three names.
    QStringList expected {QStringLiteral("shot.png")};
    for (const Case &k : cases) {
        if (k.held)
            expected << k.name;
    }
    // Both lists are in name order, so the order in which the folder returns its entries does not
    // matter.
    expected.sort();
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::Files | QDir::Hidden, QDir::Name)
                  .join(u' ')
                  .toStdString(),
              expected.join(u' ').toStdString());
}

TEST_F(TakeCommand, MainWindowComesBackAfterADelayedShotThatFailed)
{
    d().pathControl1->setText(folder.filePath(QStringLiteral("gone")));
    // The state a countdown leaves behind: window hidden and flag cleared. The save then fails on
    // the missing folder, and the window must return all the same.
    d().window->hide();
    d().isWindowOpen = false;
    d().saveScreenshot();
    ASSERT_TRUE(apptest::fire(d().windowBackTimer));
    EXPECT_TRUE(d().window->isVisible());
    EXPECT_TRUE(d().isWindowOpen);
}

TEST_F(TakeCommand, ImmediateShotKeepsTheMainWindowShown)
{
    d().takeScreenshot();
    EXPECT_TRUE(d().window->isVisible());
    EXPECT_TRUE(d().isWindowOpen);
    EXPECT_FALSE(d().isDelayOpen);
    // The timer may be absent or merely stopped; either way nothing is waiting to bring back a
    // window that never went.
    EXPECT_FALSE(d().windowBackTimer && d().windowBackTimer->isActive());
}
