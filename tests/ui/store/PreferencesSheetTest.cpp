// The preferences sheet: what it shows, what Save stores, the cursors folder rule, and the
// menu freeze around it.
#include "ExternalReaders.h"
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "platform/CursorTheme.h"
#include "store/FolderRecord.h"
#include "store/SettingsDatabase.h"
#include "store/StoreDialogs.h"

#include <gtest/gtest.h>

using apptest::LaunchedApp;

namespace {

// Opens the preferences sheet in an app launched on a fresh data folder, changes its controls and
// compares the stored tables, the record file and the main window's controls after Save or Close.
// Opening loads the stored values into the controls, Save writes them back and loads them again,
// and Close leaves the tables alone. Handlers are called directly after a control is set, and
// folder choosers take their answers from a queue. Opening also freezes the menu items, and
// leaving the sheet has to restore them.
class PreferencesSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::freshDataHome();
        app = std::make_unique<LaunchedApp>();
        ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
    }
    AppDelegate &d() { return app->delegate; }
    // Reads the table anew at each call, so it shows what is on disk and not what the sheet holds.
    // The result is used unchecked: the launch must have created the table.
    QStringList preferences()
    {
        return *store::readValues(d().filePath1(), store::preferencesTable());
    }
    QStringList general() { return *store::readValues(d().filePath2(), store::generalTable()); }
    std::unique_ptr<LaunchedApp> app;
};

TEST_F(PreferencesSheet, FirstOpeningShowsTheDefaults)
{
    // Taken before the freeze, to compare with the states after the sheet is closed.
    const QList<bool> before = app->frozenItemStates();
    d().openPreferences();
    ASSERT_TRUE(d().isPreferencesOpen);
    ASSERT_TRUE(d().preferenceSheet);
    EXPECT_TRUE(d().preferenceSheet->isVisible());
    EXPECT_EQ(d().preferenceSheet->windowModality(), Qt::WindowModal);

    const QString documents = store::documentsFolder();
    // With no folder chosen yet, the three fields fall back to Documents.
    for (QLineEdit *field : {d().openField1p, d().destField2p, d().cursorField3p})
        EXPECT_EQ(field->text(), documents);
    for (QComboBox *popup : {d().systempopup1p, d().systempopup2p, d().systempopup3p}) {
        // Item 0 is the current folder, shown by its last name; item 1 asks for another one.
        ASSERT_EQ(popup->count(), 2);
        EXPECT_EQ(popup->itemText(0), QFileInfo(documents).fileName());
        EXPECT_EQ(popup->currentIndex(), 0);
    }
    // Seven items, one more than the main window's format list: BMP comes at index 1 here, so the
    // formats start after an extra first item.
    EXPECT_EQ(d().exportPopup1p->count(), 7);
    EXPECT_EQ(d().exportPopup1p->currentIndex(), 0);
    // The stored quality is still "0" at this point, which counts as not set and shows as 85.
    EXPECT_EQ(d().compressSlider2p->value(), 85);
    EXPECT_EQ(d().compressLabel2p->text(), QStringLiteral("85%"));
    EXPECT_FALSE(d().dismissButton1p->isEnabled());
    for (QCheckBox *box : {d().generalCheckbox01p, d().generalCheckbox12p})
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(app->frozenItemStates(), QList<bool>(17, false));
    // Loading the preferences gives 100 entries; a Save makes it 200, as the test of Save shows.
    EXPECT_EQ(d().preferenceArray.size(), 100);

    // Opening again while it is up changes nothing and does not freeze again.
    d().openPreferences();
    // One close has to undo both openings. Had the second opening frozen the menu again, the
    // states put back could be the frozen ones.
    d().close1pClicked(nullptr);
    EXPECT_FALSE(d().isPreferencesOpen);
    EXPECT_FALSE(d().preferenceSheet->isVisible());
    EXPECT_EQ(app->frozenItemStates(), before);
}

TEST_F(PreferencesSheet, OpeningTwiceKeepsTheSevenFormats)
{
    // The second round matters: a pop-up filled again without being cleared would hold 14 items.
    for (int i = 0; i < 2; ++i) {
        d().openPreferences();
        d().close1pClicked(nullptr);
    }
    ASSERT_EQ(d().exportPopup1p->count(), 7);
    EXPECT_EQ(d().exportPopup1p->itemText(1), QStringLiteral("BMP (.bmp)"));
    EXPECT_EQ(d().exportPopup1p->itemText(6), QStringLiteral("TIFF (.tif)"));
    EXPECT_EQ(d().preferenceArray.size(), 100);
}

TEST_F(PreferencesSheet, EscapeClosesLikeTheCloseButton)
{
    const QList<bool> before = app->frozenItemStates();
    d().openPreferences();
    // QDialog turns the Escape key into reject(), so this takes the same path as the key.
    d().preferenceSheet->reject();
    EXPECT_FALSE(d().isPreferencesOpen);
    EXPECT_EQ(app->frozenItemStates(), before);
}

TEST_F(PreferencesSheet, SaveStoresEveryValueAndReloads)
{
    d().openPreferences();
    const QString pictures = QDir::homePath() + QStringLiteral("/Pictures");
    QDir().mkpath(pictures);
    // Queued before the pop-up's handler runs, because choosing item 1 asks for the folder
    // straight away.
    app->dialogs->folderAnswers.push_back(pictures);
    d().systempopup2p->setCurrentIndex(1);
    d().systempop2pSelected(d().systempopup2p);
    EXPECT_EQ(d().destField2p->text(), pictures);
    EXPECT_EQ(d().systempopup2p->itemText(0), QStringLiteral("Pictures"));

    d().exportPopup1p->setCurrentIndex(5);
    d().compressSlider2p->setValue(50);
    // The label is updated by this handler, which is called here as if the slider had been
    // dragged.
    d().compress2pChanged(d().compressSlider2p);
    EXPECT_EQ(d().compressLabel2p->text(), QStringLiteral("50%"));
    d().generalCheckbox04p->setChecked(true);
    d().generalCheckbox12p->setChecked(true);
    d().save1pClicked(nullptr);

    const QStringList stored = preferences();
    // The field showed the Documents folder as a fallback, and Save stores what the field shows.
    EXPECT_EQ(stored.at(0), store::documentsFolder());
    EXPECT_EQ(stored.at(1), pictures);
    EXPECT_EQ(stored.at(2), QStringLiteral("5"));
    EXPECT_EQ(stored.at(3), QStringLiteral("50"));
    // The cursor field showed Documents as well, but that is not the cursors folder, so an empty
    // text is stored.
    EXPECT_EQ(stored.at(4), QString());
    // Box numbers start at 1 and entries at 0, so ticking boxes 04 and 12 sets entries 3 and 11.
    QStringList switches(24, QStringLiteral("0"));
    switches[3] = switches[11] = QStringLiteral("1");
    EXPECT_EQ(general(), switches);
    EXPECT_FALSE(d().isPreferencesOpen);
    // The reload after Save adds 100 further entries to the 100 from the opening. Entry 1 of the
    // new block, the export folder, is therefore found at 101.
    EXPECT_EQ(d().preferenceArray.size(), 200);
    EXPECT_EQ(d().preferenceArray.at(101), pictures);

    // Where the sqlite3 program is installed, it reads the file independently of the app's own
    // code. "Value03" is the row of entry 3, the quality.
    if (storetest::haveProgram(QStringLiteral("sqlite3"))) {
        EXPECT_EQ(storetest::sqliteQuery(d().filePath1(),
                                         QStringLiteral("SELECT value FROM "
                                                        "Preferences WHERE "
                                                        "field='Value03'")),
                  QStringLiteral("50"));
    }
}

TEST_F(PreferencesSheet, CloseStoresNothingButTheBoxesActUntilTheNextOpening)
{
    d().openPreferences();
    d().generalCheckbox04p->setChecked(true);
    d().compressSlider2p->setValue(40);
    d().close1pClicked(nullptr);
    EXPECT_EQ(general().at(3), QStringLiteral("0"));
    EXPECT_EQ(preferences().at(3), QStringLiteral("0"));
    // Close does not set the box back, so the tick made in the sheet stays in force although the
    // table still says "0".
    EXPECT_TRUE(d().generalCheckbox04p->isChecked());

    d().openPreferences();
    // Opening loads the boxes and the slider from the tables again. That drops the unsaved tick,
    // and the slider goes from 40 back to 85, the value shown for a stored "0".
    EXPECT_FALSE(d().generalCheckbox04p->isChecked());
    EXPECT_EQ(d().compressSlider2p->value(), 85);
    d().close1pClicked(nullptr);
}

TEST_F(PreferencesSheet, CancelledChooserSelectsTheFolderAgain)
{
    d().openPreferences();
    const QString before = d().openField1p->text();
    // Nothing is queued, so the chooser is cancelled. Item 1 stands for the question and not for a
    // folder, which is why the pop-up has to return to item 0.
    d().systempopup1p->setCurrentIndex(1);
    d().systempop1pSelected(d().systempopup1p);
    EXPECT_EQ(d().systempopup1p->currentIndex(), 0);
    EXPECT_EQ(d().openField1p->text(), before);
    ASSERT_EQ(app->dialogs->startFolders.size(), 1);
    // The chooser starts in the folder that the field shows.
    EXPECT_EQ(app->dialogs->startFolders.first(), before);

    // Choosing item 0 asks nothing.
    d().systempop1pSelected(d().systempopup1p);
    EXPECT_EQ(app->dialogs->startFolders.size(), 1);
    d().close1pClicked(nullptr);
}

TEST_F(PreferencesSheet, StoredValuesOutsideTheControlsAreShownSafely)
{
    const QString gone = QDir::homePath() + QStringLiteral("/gone");
    // A format index is held within the seven items: 9 shows item 6 and -2 shows item 0. The
    // slider ends at 100, so a stored 150 reads 100%. From "70abc" the leading number is taken,
    // giving 70%.
    const struct
    {
        const char *row;
        QString value;
        std::function<void(AppDelegate &)> check;
    } cases[] = {
        {"Value00", gone,
         [&](AppDelegate &c) {
             // gone was never created, so the field and the loaded list both get Documents in its
             // place.
             EXPECT_EQ(c.openField1p->text(), store::documentsFolder());
             EXPECT_EQ(c.preferenceArray.at(0), store::documentsFolder());
         }},
        {"Value02", QStringLiteral("0"),
         [](AppDelegate &c) { EXPECT_EQ(c.exportPopup1p->currentIndex(), 0); }},
        {"Value02", QStringLiteral("5"),
         [](AppDelegate &c) { EXPECT_EQ(c.exportPopup1p->currentIndex(), 5); }},
        {"Value02", QStringLiteral("9"),
         [](AppDelegate &c) { EXPECT_EQ(c.exportPopup1p->currentIndex(), 6); }},
        {"Value02", QStringLiteral("-2"),
         [](AppDelegate &c) { EXPECT_EQ(c.exportPopup1p->currentIndex(), 0); }},
        {"Value03", QStringLiteral("70"),
         [](AppDelegate &c) {
             EXPECT_EQ(c.compressSlider2p->value(), 70);
             EXPECT_EQ(c.compressLabel2p->text(), QStringLiteral("70%"));
         }},
        // The label shows what the slider holds, not the stored text.
        {"Value03", QStringLiteral("150"),
         [](AppDelegate &c) { EXPECT_EQ(c.compressLabel2p->text(), QStringLiteral("100%")); }},
        {"Value03", QStringLiteral("70abc"),
         [](AppDelegate &c) { EXPECT_EQ(c.compressLabel2p->text(), QStringLiteral("70%")); }},
        {"Value04", QStringLiteral("/somewhere"),
         [](AppDelegate &c) { EXPECT_TRUE(c.dismissButton1p->isEnabled()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.value.toStdString());
        // Written straight to the table before the sheet opens, because the opening is what reads
        // it.
        store::updateValue(d().filePath1(), store::preferencesTable(), c.value,
                           QLatin1String(c.row));
        d().openPreferences();
        c.check(d());
        d().close1pClicked(nullptr);
        // Puts the row back to "0", the value for not set, so the next case does not inherit this
        // one.
        store::updateValue(d().filePath1(), store::preferencesTable(), QStringLiteral("0"),
                           QLatin1String(c.row));
    }
    // The stored row keeps its old value until the next Save.
    store::updateValue(d().filePath1(), store::preferencesTable(), gone, QStringLiteral("Value00"));
    d().openPreferences();
    EXPECT_EQ(preferences().at(0), gone);
    d().close1pClicked(nullptr);
}

// A cursor theme of the test's own, so that the cursors folder can have a sub-folder.
class CursorsFolder : public PreferencesSheet
{
protected:
    // Does not call the SetUp of the base, which would launch too early: the two variables have to
    // be set after the data folder is replaced and before the app starts, so that the launch finds
    // this theme.
    void SetUp() override
    {
        const QString icons = testsupport::freshDataHome() + QStringLiteral("/icons");
        // mkpath makes the folders above as well, so this one call creates the cursors folder and
        // its sub-folder.
        QDir().mkpath(icons + QStringLiteral("/PSTest/cursors/sub"));
        qputenv("XCURSOR_PATH", icons.toLocal8Bit());
        qputenv("XCURSOR_THEME", "PSTest");
        app = std::make_unique<LaunchedApp>();
        ASSERT_TRUE(app->errors.isEmpty());
        folder = platform::systemCursorsFolder();
        // The tests compare paths with folder. If the system's own theme were found instead, they
        // would be working on the wrong one.
        ASSERT_EQ(folder, icons + QStringLiteral("/PSTest/cursors"));
    }
    // The variables belong to the whole process, so without this later tests would be pointed to
    // this theme too.
    void TearDown() override
    {
        qunsetenv("XCURSOR_PATH");
        qunsetenv("XCURSOR_THEME");
    }
    // Queues the answer, nullopt for a cancelled chooser, and then plays the choice of item 1. The
    // index has to be set first, as the handler asks nothing while item 0 is selected.
    void choose(const std::optional<QString> &answer)
    {
        app->dialogs->folderAnswers.push_back(answer);
        d().systempopup3p->setCurrentIndex(1);
        d().systempop3pSelected(d().systempopup3p);
    }
    QString folder;
};

TEST_F(CursorsFolder, OnlyTheFolderItselfIsAccepted)
{
    const QString sub = QDir::homePath() + QStringLiteral("/cursors-copy");
    QDir().mkpath(sub);
    // "/." is another spelling of the cursors folder, so a choice has to be compared as a folder
    // and not as a text. "/sub" and "/.." lead to its neighbours in the tree and are refused.
    const struct
    {
        const char *name;
        std::optional<QString> answer;
        bool accepted;
    } cases[] = {
        {"the cursors folder", folder, true},
        {"the same folder by another path", folder + QStringLiteral("/."), true},
        {"a sub-folder", folder + QStringLiteral("/sub"), false},
        {"the folder above", folder + QStringLiteral("/.."), false},
        {"another folder", sub, false},
        {"cancelled", std::nullopt, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        d().openPreferences();
        // Hidden by hand so that a warning left over from the case before cannot count for this
        // one.
        d().warnLabel3p->hide();
        const QString before = d().cursorField3p->text();
        choose(c.answer);
        // An accepted choice is shown in its plain form: for "/." the field holds folder without
        // the added part. After a refusal or a cancel it keeps its text.
        EXPECT_EQ(d().cursorField3p->text(), c.accepted ? folder : before);
        // The warning is for a folder that was chosen and refused. For the sub-folder, accepted is
        // false and there is an answer, so the label must show; a cancelled chooser has no answer
        // and stays quiet.
        EXPECT_EQ(d().warnLabel3p->isHidden(), c.accepted || !c.answer);
        d().close1pClicked(nullptr);
    }
}

TEST_F(CursorsFolder, SaveWritesTheRecordAndDismissRemovesIt)
{
    ASSERT_EQ(d().cursorPButton1->count(), 15);
    // Any item but the first will do: it makes the return to index 0 after Save visible.
    d().cursorPButton1->setCurrentIndex(3);
    d().openPreferences();
    choose(folder);
    d().save1pClicked(nullptr);
    EXPECT_EQ(preferences().at(4), folder);
    // The cursor pop-up is made anew: the folder's cursors join it, the first item selected.
    EXPECT_EQ(d().cursorPButton1->count(), 38);
    EXPECT_EQ(d().cursorPButton1->currentIndex(), 0);
    const auto record = store::readFolderRecord(d().filePath3());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->path, folder);
    EXPECT_FALSE(record->bookmark.isEmpty());
    if (storetest::haveProgram(QStringLiteral("python3"))) {
        // Checks with Python's plist reader that the record holds one dictionary and that its
        // bookmark is stored as binary data, not as a string.
        const char *script = "import plistlib,sys\n"
                             "r=plistlib.load(open(sys.argv[1],'rb'))\n"
                             "print(len(r), sorted(r[0]), type(r[0]['bookmark']).__name__)";
        EXPECT_EQ(storetest::pythonOnFile(QLatin1String(script), d().filePath3()),
                  QStringLiteral("1 ['bookmark', 'path'] bytes\n"));
    }

    d().openPreferences();
    EXPECT_TRUE(d().dismissButton1p->isEnabled());
    // Dismiss empties the field; the stored row and the record file are checked after the Save
    // that follows.
    d().dismiss1pClicked(d().dismissButton1p);
    EXPECT_EQ(d().cursorField3p->text(), QString());
    d().save1pClicked(nullptr);
    EXPECT_EQ(preferences().at(4), QString());
    EXPECT_FALSE(QFileInfo::exists(d().filePath3()));
    EXPECT_EQ(d().cursorPButton1->count(), 15);
    d().openPreferences();
    // An empty row leaves the button disabled, while a stored path enables it, even one that does
    // not exist.
    EXPECT_FALSE(d().dismissButton1p->isEnabled());
    d().close1pClicked(nullptr);
}

// A stored cursors row that is not exactly the cursors folder is shown, but Save clears it and
// removes the record, so the catalogue never lists another folder's files.
TEST_F(CursorsFolder, SaveClearsAnyOtherStoredFolder)
{
    // The stored text has to match exactly. With a trailing slash it still names the cursors
    // folder, but Save clears it, whereas the chooser accepts another spelling of the path and
    // puts the plain one in the field.
    const struct
    {
        const char *name;
        QString stored;
    } cases[] = {
        {"a sub-folder", folder + QStringLiteral("/sub")},
        {"the folder with a trailing slash", folder + QLatin1Char('/')},
        {"unset", QStringLiteral("0")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A record of the right folder is put in place first, so that its absence at the end is
        // the work of Save.
        ASSERT_TRUE(store::writeFolderRecord(d().filePath3(), {folder, {}}));
        store::updateValue(d().filePath1(), store::preferencesTable(), c.stored,
                           QStringLiteral("Value04"));
        d().openPreferences();
        d().save1pClicked(nullptr);
        EXPECT_EQ(preferences().at(4), QString());
        EXPECT_FALSE(QFileInfo::exists(d().filePath3()));
        // Without a record the pop-up is back to the 15 items it has when no cursors folder was
        // chosen.
        EXPECT_EQ(d().cursorPButton1->count(), 15);
    }
}

} // namespace
