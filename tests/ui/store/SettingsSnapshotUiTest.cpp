// Saving, loading and resetting the main window's settings, and the frozen menu of the
// settings messages.
#include "ExternalReaders.h"
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "shell/Localized.h"
#include "store/SettingsSnapshot.h"
#include "views/ColorWell.h"

#include <gtest/gtest.h>

using apptest::LaunchedApp;

namespace {

// Checks how the main window's settings pass through the snapshot folder, what a reset changes,
// and how status messages hold the menu. Each test launches the application on a new data home,
// and SetUp() fills the popups that are still empty so that the tests have entries to select.
// saveAndLoad() is the usual round trip: the widgets are written out, read back and then compared.
// A message keeps the menu disabled until hideStatus1(), so the tests call it after each save,
// load or reset before going on.
class Snapshot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::freshDataHome();
        app = std::make_unique<LaunchedApp>();
        ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
        // The cursor catalogue with its 15 built-in cursors, as the capture builds it.
        if (d().cursorPButton1->count() == 0) {
            for (int i = 0; i < 15; ++i)
                d().cursorPButton1->addItem(QString::number(i));
        }
        // QComboBox cannot select an index it has no entry for, so empty popups get eight entries;
        // the tests select up to index 5 here.
        for (QComboBox *box : {d().glowPButton1, d().startPButton1}) {
            if (box->count() == 0)
                box->addItems({"0", "1", "2", "3", "4", "5", "6", "7"});
        }
    }
    AppDelegate &d() { return app->delegate; }
    void saveAndLoad()
    {
        d().saveSettings();
        // Ends the message of the save before loading, so that the load does not start with the
        // menu still frozen.
        d().hideStatus1();
        d().loadSettings();
        d().hideStatus1();
    }
    std::unique_ptr<LaunchedApp> app;
};

TEST_F(Snapshot, ValuesComeBackWithTheZeroAndEmptyRule)
{
    const struct
    {
        const char *name;
        // A pointer to member lets one loop set and read a different field for each entry.
        QLineEdit *AppDelegate::*field;
        QString typed;
        // What the field shows after loading, which is not always what was typed. A base name of
        // "0" comes back empty and an empty offset comes back as "0", while an empty width, height
        // or x stays empty.
        QString loaded;
    } cases[] = {
        {"empty base name", &AppDelegate::fileField1, QString(), QString()},
        {"base name 0", &AppDelegate::fileField1, QStringLiteral("0"), QString()},
        {"base name", &AppDelegate::fileField1, QStringLiteral("shot"), QStringLiteral("shot")},
        {"empty x offset", &AppDelegate::pointField1a, QString(), QStringLiteral("0")},
        {"empty y offset", &AppDelegate::pointField1b, QString(), QStringLiteral("0")},
        {"empty width", &AppDelegate::sizeField1a, QString(), QString()},
        {"empty height", &AppDelegate::sizeField1b, QString(), QString()},
        {"empty x", &AppDelegate::xField1, QString(), QString()},
        {"y", &AppDelegate::yField1, QStringLiteral("480.5"), QStringLiteral("480.5")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        (d().*c.field)->setText(c.typed);
        saveAndLoad();
        EXPECT_EQ((d().*c.field)->text(), c.loaded);
    }
}

TEST_F(Snapshot, SwitchesPopupsComboTextsAndColours)
{
    d().mouseButton1->setChecked(true);
    d().delayButton1->setChecked(true);
    d().glowPButton1->setCurrentIndex(5);
    d().delayPButton1->setCurrentIndex(12);
    // These boxes are compared by their text and not by index, so a typed value and an empty one
    // both have to survive.
    d().sizeCombobox1a->setEditText(QStringLiteral("90"));
    d().sizeCombobox1c->setEditText(QString());
    d().colorButton1a->setColor({0.1, 0.2, 0.3, 0.4});
    d().colorButton1d->setColor({0.5, 0.5, 0.5, 1});
    // Format 3 is one of the two that enable the quality popup, which the check for index 7 below
    // relies on.
    d().formatPButton1->setCurrentIndex(3);
    d().compressPButton1->setCurrentIndex(7);
    saveAndLoad();
    EXPECT_TRUE(d().mouseButton1->isChecked());
    EXPECT_TRUE(d().delayButton1->isChecked());
    EXPECT_FALSE(d().clipButton1->isChecked());
    EXPECT_EQ(d().glowPButton1->currentIndex(), 5);
    EXPECT_EQ(d().delayPButton1->currentIndex(), 12);
    EXPECT_EQ(d().sizeCombobox1a->currentText(), QStringLiteral("90"));
    EXPECT_EQ(d().sizeCombobox1c->currentText(), QString());
    EXPECT_EQ(d().colorButton1a->color(), (Color {0.1, 0.2, 0.3, 0.4}));
    EXPECT_EQ(d().colorButton1d->color(), (Color {0.5, 0.5, 0.5, 1}));
    EXPECT_TRUE(d().compressPButton1->isEnabled());
    EXPECT_EQ(d().compressPButton1->currentIndex(), 7);

    const QString folder = d().filePath6();
    // The rest reads the files with Python. Where that is not installed, the test ends here with
    // the widget checks done.
    if (!storetest::haveProgram(QStringLiteral("python3")))
        return;
    // Reads both files with plistlib, so the check does not rest on the application's own reader.
    // data2.xml must be a list of 29 values whose last five, 24 to 28, equal value 22. data1.xml
    // is a keyed archive, so its colours are reached by following the references into $objects:
    // six of them, with the fifth and sixth equal to the first and the fourth different.
    const char *script = "import plistlib,sys\n"
                         "t=plistlib.load(open(sys.argv[1]+'/data2.xml','rb'))\n"
                         "a=plistlib.load(open(sys.argv[1]+'/data1.xml','rb'))\n"
                         "o=a['$objects'];arr=o[a['$top']['root'].data]['NS.objects']\n"
                         "c=[o[u.data]['NSRGB'] for u in arr]\n"
                         "print(len(t), t[0], t[19], t[24:]==[t[22]]*5, len(c),"
                         " c[4]==c[0] and c[5]==c[0] and c[3]!=c[0])";
    EXPECT_EQ(storetest::pythonOnFile(QLatin1String(script), folder),
              QStringLiteral("29 1 12 True 6 True\n"));
}

TEST_F(Snapshot, FormatsAndTheQualityPopup)
{
    for (int format = 0; format < 6; ++format) {
        d().formatPButton1->setCurrentIndex(format);
        saveAndLoad();
        // Only formats 2 and 3 have a quality to choose; after loading 0, 1, 4 or 5 the popup must
        // be disabled. The format is printed when a check fails.
        EXPECT_EQ(d().compressPButton1->isEnabled(), format == 2 || format == 3) << format;
    }
}

TEST_F(Snapshot, AFolderCursorFallsBackWhenOnlyTheBuiltInCursorsAreListed)
{
    const struct
    {
        const char *name;
        // The number of cursors in the popup at the time of loading, which can be smaller than
        // when the snapshot was saved.
        int listed;
        int stored;
        // An index that is still listed is kept. 20 with only 15 listed falls back to 0, while 45
        // with 38 listed ends on the last entry, 37.
        int selected;
    } cases[] = {
        {"built-in", 15, 14, 14},
        {"folder cursor, folder listed", 38, 20, 20},
        {"folder cursor, folder not listed", 15, 20, 0},
        {"beyond the list", 38, 45, 37},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        d().cursorPButton1->clear();
        for (int i = 0; i < 38; ++i)
            d().cursorPButton1->addItem(QString::number(i));
        // The popup ends at 37, so for the stored index 45 this selects 37 and the snapshot is
        // changed afterwards.
        d().cursorPButton1->setCurrentIndex(qMin(c.stored, 37));
        d().saveSettings();
        d().hideStatus1();
        // An index past the list cannot be selected in the popup, so it is written into the saved
        // snapshot directly, with the other values and the colours passed back as they were read.
        if (c.stored > 37) {
            store::DecodedSnapshot snapshot = store::readSnapshot(d().filePath6());
            snapshot.values.cursorIndex = c.stored;
            store::writeSnapshot(d().filePath6(), snapshot.values, snapshot.colors);
        }
        // Takes entries off the end until only the wanted number is left, for example from 38 down
        // to 15, which leaves the lower indexes in place.
        while (d().cursorPButton1->count() > c.listed)
            d().cursorPButton1->removeItem(d().cursorPButton1->count() - 1);
        d().loadSettings();
        d().hideStatus1();
        EXPECT_EQ(d().cursorPButton1->currentIndex(), c.selected);
    }
}

TEST_F(Snapshot, PresetSelectionIsWrittenButNotRestored)
{
    // The popup is filled by hand, because the new data home has no presets.
    d().presetPButton1->addItems({"a", "b", "c"});
    d().presetPButton1->setCurrentIndex(2);
    d().saveSettings();
    d().hideStatus1();
    EXPECT_EQ(store::readSnapshot(d().filePath6()).values.presetIndex, 0); // not decoded
    // Differs from the saved index 2, so a load that restored the selection would be noticed.
    d().presetPButton1->setCurrentIndex(1);
    d().loadSettings();
    d().hideStatus1();
    EXPECT_EQ(d().presetPButton1->currentIndex(), 1);
}

TEST_F(Snapshot, ResetGivesTheDefaultsAndLeavesTheSavedSnapshot)
{
    d().fileField1->setText(QStringLiteral("mine"));
    d().saveSettings();
    d().hideStatus1();
    // Kept to show at the end that the reset did not write to the saved snapshot.
    const QByteArray saved = storetest::fileBytes(d().filePath6() + QStringLiteral("/data2.xml"));

    const QList<QAbstractButton *> switches
        = {d().mouseButton1, d().glowButton1,  d().writeButton1,
           d().clipButton1,  d().delayButton1, d().overrideButton1};
    // Everything is first moved away from its default, so that the checks after the reset cannot
    // pass on untouched widgets.
    for (QAbstractButton *button : switches)
        button->setChecked(true);
    const QList<QComboBox *> popups
        = {d().cursorPButton1, d().glowPButton1, d().startPButton1, d().scalePButton1};
    for (QComboBox *popup : popups) {
        // With fewer than two entries index 1 could not be selected, and the later check for index
        // 0 would prove nothing.
        ASSERT_GT(popup->count(), 1) << popup->objectName().toStdString();
        popup->setCurrentIndex(1);
    }
    d().presetPButton1->addItems({"a", "b"});
    d().presetPButton1->setCurrentIndex(1);
    d().formatPButton1->setCurrentIndex(2);
    // Enabled by hand so that the reset has something to disable, along with the index it has to
    // set back.
    d().compressPButton1->setEnabled(true);
    d().compressPButton1->setCurrentIndex(3);
    d().pointField1a->setText(QStringLiteral("5"));
    d().defaultSettings();
    EXPECT_EQ(d().statusLabel1->text(), localized(QStringLiteral("statusMessage1d")));
    d().hideStatus1();

    EXPECT_EQ(d().colorButton1a->color(), (Color {1, 1, 1, 1}));
    EXPECT_EQ(d().colorButton1b->color(), (Color {1, 0, 0, 1}));
    EXPECT_EQ(d().colorButton1c->color(), (Color {0, 0, 1, 1}));
    EXPECT_EQ(d().colorButton1d->color(), (Color {0, 0, 0, 1}));
    for (QAbstractButton *button : switches)
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    for (QComboBox *popup : popups)
        EXPECT_EQ(popup->currentIndex(), 0) << popup->objectName().toStdString();
    EXPECT_EQ(d().presetPButton1->count(), 2); // the preset list is not part of the snapshot
    EXPECT_EQ(d().sizeCombobox1a->currentText(), QStringLiteral("24"));
    EXPECT_EQ(d().sizeCombobox1b->currentText(), QStringLiteral("0.0"));
    EXPECT_EQ(d().sizeCombobox1c->currentText(), QStringLiteral("0.0"));
    // The reset puts "0" in the base name but leaves the offset empty, the reverse of what loading
    // makes of these two fields.
    EXPECT_EQ(d().fileField1->text(), QStringLiteral("0"));
    EXPECT_EQ(d().pointField1a->text(), QString());
    EXPECT_EQ(d().formatPButton1->currentIndex(), 0);
    EXPECT_FALSE(d().compressPButton1->isEnabled());
    EXPECT_EQ(d().compressPButton1->currentIndex(), 0);
    // The delay popup is the one whose default is not the first entry.
    EXPECT_EQ(d().delayPButton1->currentIndex(), 4);
    // A reset changes the window only; the saved settings can still be loaded afterwards.
    EXPECT_EQ(storetest::fileBytes(d().filePath6() + QStringLiteral("/data2.xml")), saved);
}

TEST_F(Snapshot, MessagesFreezeTheMenuUntilTheyHide)
{
    EXPECT_FALSE(QFileInfo::exists(d().filePath6()));
    // Set to match a data home without a snapshot before the states are recorded, so the list
    // holds false for this command.
    d().appLoadsettings->setEnabled(false);
    const QList<bool> before = app->frozenItemStates();

    d().defaultSettings();
    // The message disables all 17 items, whatever state each was in before.
    EXPECT_EQ(app->frozenItemStates(), QList<bool>(17, false));
    EXPECT_FALSE(d().statusLabel1->isHidden());
    d().hideStatus1();
    EXPECT_TRUE(d().statusLabel1->isHidden());
    EXPECT_FALSE(d().appLoadsettings->isEnabled()); // still no snapshot
    EXPECT_TRUE(d().appSavesettings->isEnabled());

    d().saveSettings();
    EXPECT_EQ(d().statusLabel1->text(), localized(QStringLiteral("statusMessage1b")));
    EXPECT_FALSE(d().appSavesettings->isEnabled());
    // The preferences sheet opened from the toolbar while the message shows, closed again.
    d().openPreferences();
    d().close1pClicked(nullptr);
    // Closing the sheet must not thaw the menu while the message still shows; only hideStatus1()
    // does that.
    EXPECT_EQ(app->frozenItemStates(), QList<bool>(17, false));
    d().hideStatus1();
    // The expected states are the recorded ones with a single reason to differ: a snapshot now
    // exists, so the load command, disabled at the start, becomes available. The other items must
    // return to what they were.
    QList<bool> after = before;
    after[2] = after[3] = after[4] = true; // the three settings commands
    EXPECT_EQ(app->frozenItemStates(), after);
}

TEST_F(Snapshot, SavingTwiceKeepsOneFolderOfTwoFiles)
{
    saveAndLoad();
    // A different value for the second save, so that the load after it shows which of the two was
    // kept.
    d().fileField1->setText(QStringLiteral("again"));
    saveAndLoad();
    EXPECT_EQ(d().fileField1->text(), QStringLiteral("again"));
    // The second save has to replace both files and add none; entryList() returns the names
    // sorted, which fixes the order compared here.
    EXPECT_EQ(QDir(d().filePath6()).entryList(QDir::Files),
              (QStringList {"data1.xml", "data2.xml"}));
    // Nothing with this prefix may remain next to the folder once both saves are done.
    EXPECT_TRUE(
        storetest::entriesStartingWith(d().filePathA(), QStringLiteral("Settings.")).isEmpty());
}

} // namespace
