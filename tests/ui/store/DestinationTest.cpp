// The destination folder: placeholder, the chooser's start folder, the record, the show button
// and the quality pop-up's enabling.
#include "ExternalReaders.h"
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "store/FolderRecord.h"
#include "store/SettingsDatabase.h"
#include "store/StoreDialogs.h"

#include <gtest/gtest.h>

using apptest::LaunchedApp;

namespace {

const QString placeholder = QStringLiteral("/Users/\?\?\?/\?\?\?");

class Destination : public ::testing::Test
{
protected:
    // The program is launched before the folder is made, and nothing chooses the folder here, so
    // each test starts without a chosen destination.
    void SetUp() override
    {
        testsupport::freshDataHome();
        relaunch();
        shots = QDir::homePath() + QStringLiteral("/Shots");
        QDir().mkpath(shots);
    }
    void relaunch()
    {
        // The running program is destroyed before its successor is built; assigning the new one
        // directly would leave two alive for a moment. The data home isn't renewed here, so what
        // the last launch wrote is there for the next one to read.
        app.reset();
        app = std::make_unique<LaunchedApp>();
        ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
    }
    AppDelegate &d() { return app->delegate; }
    std::unique_ptr<LaunchedApp> app;
    QString shots;
};

TEST_F(Destination, FirstLaunchShowsThePlaceholder)
{
    EXPECT_EQ(d().pathControl1->text(), placeholder);
    EXPECT_FALSE(d().invalidView1->isHidden());
    // With the placeholder shown there is no folder to show, so the click must reach neither the
    // opening nor the revealing dialog.
    d().show1Clicked(nullptr);
    EXPECT_TRUE(app->dialogs->opened.isEmpty());
    EXPECT_TRUE(app->dialogs->revealed.isEmpty());
}

TEST_F(Destination, TheChooserStartsInTheFirstFolderThatExists)
{
    // The export folder really exists, so the first case proves precedence: both folders could
    // serve, and the shown one wins. In the second case the placeholder is no folder, so entry 1
    // of the preferences is used. The last two cases spoil that entry as well, which leaves the
    // Documents folder.
    const QString exportFolder = QDir::homePath() + QStringLiteral("/Export");
    QDir().mkpath(exportFolder);
    const struct
    {
        const char *name;
        QString shown;
        QString slot1;
        QString start;
    } cases[] = {
        {"the shown folder", shots, exportFolder, shots},
        {"the export folder", placeholder, exportFolder, exportFolder},
        {"the Documents folder", placeholder, QStringLiteral("/no/such/folder"),
         store::documentsFolder()},
        {"an unset export folder", placeholder, QStringLiteral("0"), store::documentsFolder()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        d().pathControl1->setText(c.shown);
        d().preferenceArray = QStringList {QStringLiteral("0"), c.slot1};
        // The menu and the warning are noted before the chooser runs, since a cancelled choice
        // must leave both as they were, along with the shown path.
        const QList<bool> menu = app->frozenItemStates();
        const bool warned = !d().invalidView1->isHidden();
        d().select1Clicked(nullptr); // cancelled
        EXPECT_EQ(app->dialogs->startFolders.last(), c.start);
        EXPECT_EQ(d().pathControl1->text(), c.shown);
        EXPECT_EQ(!d().invalidView1->isHidden(), warned);
        EXPECT_EQ(app->frozenItemStates(), menu);
    }
    // Four cancelled choosers have run by now, and none may have created the record.
    EXPECT_FALSE(QFileInfo::exists(d().filePath5()));
}

TEST_F(Destination, AChosenFolderIsRecordedAndComesBack)
{
    app->dialogs->folderAnswers.push_back(shots);
    d().selectDestination();
    EXPECT_EQ(d().pathControl1->text(), shots);
    EXPECT_TRUE(d().invalidView1->isHidden());
    const auto record = store::readFolderRecord(d().filePath5());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->path, shots);
    // A second reader, independent of the program's own, checks the file format: a property list
    // holding a list of one dictionary with the keys bookmark and path. Without python3 this check
    // is skipped and the test goes on.
    if (storetest::haveProgram(QStringLiteral("python3"))) {
        const char *script = "import plistlib,sys\n"
                             "r=plistlib.load(open(sys.argv[1],'rb'))\n"
                             "print(type(r).__name__, len(r), sorted(r[0]), r[0]['path'])";
        EXPECT_EQ(storetest::pythonOnFile(QLatin1String(script), d().filePath5()),
                  QStringLiteral("list 1 ['bookmark', 'path'] %1\n").arg(shots));
    }

    // The new launch has only the record to learn the folder from.
    relaunch();
    EXPECT_EQ(d().pathControl1->text(), shots);
    EXPECT_TRUE(d().invalidView1->isHidden());

    // A folder removed since: the placeholder, and the record stays as it was.
    const QByteArray recordBytes = storetest::fileBytes(d().filePath5());
    ASSERT_TRUE(QDir(shots).removeRecursively());
    relaunch();
    EXPECT_EQ(d().pathControl1->text(), placeholder);
    EXPECT_FALSE(d().invalidView1->isHidden());
    // Comparing bytes rather than the parsed path also catches a launch that rewrites the record
    // with equal content.
    EXPECT_EQ(storetest::fileBytes(d().filePath5()), recordBytes);

    // Choosing a folder again replaces the record.
    const QString other = QDir::homePath() + QStringLiteral("/Other");
    QDir().mkpath(other);
    app->dialogs->folderAnswers.push_back(other);
    d().selectDestination();
    EXPECT_EQ(d().pathControl1->text(), other);
    EXPECT_TRUE(d().invalidView1->isHidden());
    const auto replaced = store::readFolderRecord(d().filePath5());
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->path, other);
}

TEST_F(Destination, TheShowButtonOpensOrReveals)
{
    app->dialogs->folderAnswers.push_back(shots);
    d().selectDestination();
    // Switch 05 picks the way: on opens the folder itself, off reveals it. Each list ends with
    // exactly one entry, so neither click may also take the other way.
    d().generalCheckbox05p->setChecked(true);
    d().show1Clicked(nullptr);
    EXPECT_EQ(app->dialogs->opened, QStringList {shots});
    d().generalCheckbox05p->setChecked(false);
    d().show1Clicked(nullptr);
    EXPECT_EQ(app->dialogs->revealed, QStringList {shots});
}

// The lines the program logs while it lives, whatever else handles them.
class LoggedLines
{
public:
    // The list is static because Qt takes a plain function as handler, which has no object to
    // write to. It is shared by all instances, so a new one empties what an earlier one kept.
    LoggedLines() : m_previous(qInstallMessageHandler(&LoggedLines::keep)) { s_lines.clear(); }
    ~LoggedLines() { qInstallMessageHandler(m_previous); }
    // A copy would put the previous handler back a second time when destroyed.
    LoggedLines(const LoggedLines &) = delete;
    LoggedLines &operator=(const LoggedLines &) = delete;
    QStringList lines() const { return s_lines; }

private:
    static void keep(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // The line isn't passed on to the previous handler, so it doesn't reach the usual output
        // while an instance lives.
        s_lines << message;
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// A folder removed after it was chosen: the button says so in red and the log says which
// folder, as a shot into it would; nothing is asked to show it.
TEST_F(Destination, TheShowButtonTellsOfAFolderRemovedSinceItWasChosen)
{
    app->dialogs->folderAnswers.push_back(shots);
    d().selectDestination();
    ASSERT_TRUE(QDir(shots).removeRecursively());
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens ? "opening" : "revealing");
        d().generalCheckbox05p->setChecked(opens);
        // Hidden anew in each pass, or the message from the first pass would satisfy the check in
        // the second.
        d().statusLabel1->hide();
        // Created just before the click and destroyed at the end of the pass, so the count of one
        // covers this click alone.
        const LoggedLines log;
        d().showButton1->click();
        EXPECT_TRUE(app->dialogs->opened.isEmpty());
        EXPECT_TRUE(app->dialogs->revealed.isEmpty());
        // Visibility is asked relative to the window, so the answer doesn't depend on the window
        // itself being on screen.
        EXPECT_TRUE(d().statusLabel1->isVisibleTo(d().window));
        EXPECT_EQ(d().statusLabel1->text().toStdString(), "The destination folder does not exist.");
        EXPECT_EQ(d().statusLabel1->palette().color(QPalette::WindowText), QColor(Qt::red));
        ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(log.lines().constFirst().contains(shots))
            << log.lines().constFirst().toStdString();
        EXPECT_TRUE(log.lines().constFirst().contains(QLatin1String("does not exist")))
            << log.lines().constFirst().toStdString();
    }
    // The field keeps naming the missing folder; it doesn't fall back to the placeholder as it
    // does on a new launch.
    EXPECT_EQ(d().pathControl1->text(), shots);
}

TEST_F(Destination, OnlyTheTwoJpegFormatsEnableTheQuality)
{
    for (int format = 0; format < d().formatPButton1->count(); ++format) {
        d().formatPButton1->setCurrentIndex(format);
        // The slot is called directly after the index is set, so the check doesn't depend on which
        // signal the pop-up sends for a change made in code. Indexes 2 and 3 enable the quality;
        // 0, 1, 4 and 5 disable it.
        d().format1Selected(d().formatPButton1);
        EXPECT_EQ(d().compressPButton1->isEnabled(), format == 2 || format == 3) << format;
    }
    // Fixes the number of formats, since the loop would pass without checking anything if the
    // pop-up were empty.
    EXPECT_EQ(d().formatPButton1->count(), 6);
}

} // namespace
