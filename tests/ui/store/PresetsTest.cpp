// Clip-region presets through the controller: names, ids, colour files, rename and delete with
// the question's answers, and the menu states they leave.
#include "ExternalReaders.h"
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/Localized.h"
#include "store/PresetList.h"
#include "views/ColorWell.h"

#include <gtest/gtest.h>

using apptest::LaunchedApp;

namespace {

// Drives the clip-region preset commands of a freshly launched application and checks what they
// leave on disk, in the popup and in the menu. Each test starts from a new data home and a region
// set in SetUp(), which add() can turn into a preset through the add button. Text answers are
// queued before the command that prompts for them, while a question stays open until the test
// answers it. stored() reads the list file again on each call and popupTexts() reads the widget,
// so the two can be compared separately.
class Presets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This comes before the launch, so that the application comes up without a preset list;
        // the first test depends on that.
        testsupport::freshDataHome();
        app = std::make_unique<LaunchedApp>();
        // A fatal failure in SetUp() makes googletest skip the test body, so no test runs on an
        // application that reported errors at launch.
        ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
        setRegion(1, "10", "20", "300", "200");
    }
    AppDelegate &d() { return app->delegate; }
    // The corner is an index into the popup filled below, from 0 for "none" to 4 for "bottom
    // right". The other values stay texts, so a test decides exactly what each field holds.
    void setRegion(int corner, const char *x, const char *y, const char *w, const char *h)
    {
        // addItems() appends, so without the clear a second call in the same test would leave ten
        // entries.
        d().startPButton1->clear();
        d().startPButton1->addItems(
            {"none", "top left", "top right", "bottom left", "bottom right"});
        d().startPButton1->setCurrentIndex(corner);
        d().pointField1a->setText(QLatin1String(x));
        d().pointField1b->setText(QLatin1String(y));
        d().sizeField1a->setText(QLatin1String(w));
        d().sizeField1b->setText(QLatin1String(h));
    }
    // Adds through the add button; false when the clip check refused the region.
    bool add(const std::optional<QString> &name)
    {
        // Checked before an answer is queued: with a refused region no dialog opens, and the
        // answer would be left over for a later prompt.
        if (!d().canClip())
            return false;
        // An empty optional stands for a cancelled dialog, while an empty string is a text
        // accepted with nothing in it.
        app->dialogs->textAnswers.push_back(name);
        d().add1Clicked(d().addButton1);
        return true;
    }
    QList<store::PresetRecord> stored()
    {
        // A list that cannot be read gives an empty result, the same as a list without records. A
        // test that cares about the difference has to check that the file exists.
        const auto read = store::readPresetList(d().filePath4());
        return read ? read->records : QList<store::PresetRecord>();
    }
    QStringList popupTexts()
    {
        QStringList texts;
        for (int i = 0; i < d().presetPButton1->count(); ++i)
            texts << d().presetPButton1->itemText(i);
        return texts;
    }
    // Held by pointer because the launch has to wait until SetUp() has prepared the data home.
    std::unique_ptr<LaunchedApp> app;
};

// A macro and not a method, because ASSERT_TRUE only returns from the function it is expanded in.
// From a helper the test body would carry on with a region that cannot be added.
#define REQUIRE_CLIP_CHECK()                                                                       \
    do {                                                                                           \
        ASSERT_TRUE(d().canClip()) << "the clip check refuses the fixture region";                 \
    } while (false)

TEST_F(Presets, NoFileMeansAnEmptyPopupAndDisabledCommands)
{
    EXPECT_FALSE(QFileInfo::exists(d().filePath4()));
    EXPECT_EQ(d().presetPButton1->count(), 0);
    EXPECT_FALSE(d().presetDelete->isEnabled());
    EXPECT_FALSE(d().presetRename->isEnabled());
    EXPECT_FALSE(d().deleteButton1->isEnabled());
    // Both commands are called directly, past their disabled controls, to show that without a
    // preset they return without asking anything.
    d().delete1Clicked(nullptr);
    d().RenamingPreset();
    EXPECT_TRUE(app->dialogs->questions.isEmpty());
    EXPECT_TRUE(app->dialogs->prompts.isEmpty());
}

TEST_F(Presets, NamesTheAddDialogAccepts)
{
    REQUIRE_CLIP_CHECK();
    // The entries run in order on one growing list. Blank here means empty or only spaces: a
    // single tab is accepted and stored, three spaces are not. Names are kept as typed, leading
    // spaces included, and need not be unique.
    const struct
    {
        const char *name;
        std::optional<QString> typed;
        bool added;
        bool blankMessage;
    } cases[] = {
        {"plain", QStringLiteral("Top strip"), true, false},
        {"duplicate", QStringLiteral("Top strip"), true, false},
        {"tab", QStringLiteral("\t"), true, false},
        {"the old cancel text", QStringLiteral("ZZ1228BB"), true, false},
        {"leading blanks kept", QStringLiteral("  left"), true, false},
        {"empty", QString(), false, true},
        {"blanks only", QStringLiteral("   "), false, true},
        {"cancelled", std::nullopt, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Hidden again for each entry, so that a message left by an earlier one cannot count for
        // this one.
        d().statusLabel1->hide();
        const qsizetype before = stored().size();
        // True for the cancelled and blank entries too, since add() only tells that the region was
        // accepted and the button clicked, not that a preset was stored.
        ASSERT_TRUE(add(c.typed));
        EXPECT_EQ(app->dialogs->prompts.last(), localized(QStringLiteral("presetAddMessage")));
        EXPECT_EQ(app->dialogs->defaults.last(), localized(QStringLiteral("presetAddDefault")));
        EXPECT_EQ(stored().size(), before + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_EQ(stored().last().value("name").toString(), *c.typed);
        }
        // isHidden() looks at the label's own state, so the result does not depend on its window
        // being shown. A cancelled dialog leaves the label hidden; only a blank name brings up the
        // message.
        EXPECT_EQ(!d().statusLabel1->isHidden(), c.blankMessage);
        if (c.blankMessage) {
            EXPECT_EQ(d().statusLabel1->text(), localized(QStringLiteral("statusMessage1a")));
            EXPECT_EQ(d().statusLabel1->palette().color(QPalette::WindowText).rgb(),
                      qRgb(255, 0, 0));
        }
    }
    // The five accepted names in the order they were added, with the duplicate listed twice.
    EXPECT_EQ(popupTexts(), (QStringList {"Top strip", "Top strip", "\t", "ZZ1228BB", "  left"}));
}

TEST_F(Presets, ARegionTheClipCheckRefusesOpensNoDialog)
{
    const struct
    {
        const char *name;
        int corner;
        const char *x, *y, *w, *h;
    } cases[] = {
        {"no corner", 0, "10", "20", "300", "200"},
        {"wider than any screen", 1, "10", "20", "100000", "200"},
        {"reaching past the screen", 4, "10", "99999", "300", "200"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setRegion(c.corner, c.x, c.y, c.w, c.h);
        // Makes sure that the refusal is what keeps the dialog closed in the checks below.
        ASSERT_FALSE(d().canClip()) << "the clip check accepts the region";
        // Clicked directly, because add() returns before the click when the region is refused.
        d().add1Clicked(nullptr);
        EXPECT_TRUE(app->dialogs->prompts.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(d().filePath4()));
    }
}

TEST_F(Presets, AddingKeepsTheFieldTextsAndAppliesTheFirstPreset)
{
    REQUIRE_CLIP_CHECK();
    // The colour belongs to the preset as well: it differs from the second one's, so the checks
    // below can tell which preset was applied.
    d().colorButton1c->setColor({0.25, 0.5, 0.75, 1});
    ASSERT_TRUE(add(QStringLiteral("first")));
    setRegion(2, "30", "40", "400", "250");
    d().colorButton1c->setColor({1, 0, 0, 1});
    ASSERT_TRUE(add(QStringLiteral("second")));

    const auto records = stored();
    // Fatal, because the at() calls below need both records.
    ASSERT_EQ(records.size(), 2);
    // The corner is stored as the popup index in text form, so "top right" becomes "2".
    EXPECT_EQ(records.at(1).value("start").toString(), QStringLiteral("2"));
    EXPECT_EQ(records.at(1).value("wid").toString(), QStringLiteral("400"));
    // The three texts are joined so that one comparison covers them all.
    EXPECT_EQ(records.at(1).value("x1").toString() + records.at(1).value("x2").toString()
                  + records.at(1).value("x3").toString(),
              QStringLiteral("000"));
    // Two presets added in the same second still get their own colour files.
    const QString first = records.at(0).value("tsecs").toString();
    const QString second = records.at(1).value("tsecs").toString();
    // The id is also the name of the colour file, so two equal ids would make both presets share
    // one file.
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo(d().filePath4f() + QLatin1Char('/') + first).isFile());
    EXPECT_TRUE(QFileInfo(d().filePath4f() + QLatin1Char('/') + second).isFile());

    // The first preset is selected and applied, colour included.
    EXPECT_EQ(d().presetPButton1->currentIndex(), 0);
    // The fields held 30 and 400 and the colour was red when the second preset was added, so 10,
    // 300 and the old colour can only come from applying the first one.
    EXPECT_EQ(d().pointField1a->text(), QStringLiteral("10"));
    EXPECT_EQ(d().sizeField1a->text(), QStringLiteral("300"));
    EXPECT_EQ(d().startPButton1->currentIndex(), 1);
    EXPECT_EQ(d().colorButton1c->color(), (Color {0.25, 0.5, 0.75, 1}));
    EXPECT_TRUE(d().presetDelete->isEnabled());
    EXPECT_TRUE(d().deleteButton1->isEnabled());

    // Choosing the second applies it.
    d().presetPButton1->setCurrentIndex(1);
    // Setting the index from code does not emit QComboBox::activated, so the handler is called
    // here in place of a user's choice.
    d().presetPopup1Selected(d().presetPButton1);
    EXPECT_EQ(d().pointField1b->text(), QStringLiteral("40"));
    EXPECT_EQ(d().colorButton1c->color(), (Color {1, 0, 0, 1}));
}

TEST_F(Presets, RenameKeepsTheIdTheRegionAndTheColourFile)
{
    REQUIRE_CLIP_CHECK();
    ASSERT_TRUE(add(QStringLiteral("old")));
    // A copy taken before any rename; each entry below is compared with this one, not with the
    // entry before it.
    const store::PresetRecord before = stored().first();
    const QString colourFile
        = d().filePath4f() + QLatin1Char('/') + before.value("tsecs").toString();
    const QByteArray colour = storetest::fileBytes(colourFile);

    const struct
    {
        const char *name;
        std::optional<QString> typed;
        // The entries build on each other: the first stores "new", and the cancelled and blank
        // ones must leave that name in place.
        QString expected;
    } cases[] = {
        {"renamed", QStringLiteral("new"), QStringLiteral("new")},
        {"cancelled", std::nullopt, QStringLiteral("new")},
        {"blank", QStringLiteral(" "), QStringLiteral("new")},
        {"the old cancel text", QStringLiteral("ZZ1228BB"), QStringLiteral("ZZ1228BB")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the rename, because the dialog has to offer the name shown at that moment as
        // its default.
        const QString shown = d().presetPButton1->currentText();
        app->dialogs->textAnswers.push_back(c.typed);
        d().RenamingPreset();
        EXPECT_EQ(app->dialogs->defaults.last(), shown);
        const store::PresetRecord after = stored().first();
        EXPECT_EQ(after.value("name").toString(), c.expected);
        store::PresetRecord rest = after;
        // With the old name put back, one comparison covers the remaining values of the record,
        // the id among them.
        rest.insert("name", before.value("name"));
        EXPECT_EQ(rest, before);
    }
    EXPECT_EQ(storetest::fileBytes(colourFile), colour);
    EXPECT_EQ(app->dialogs->acceptTitles.last(), localized(QStringLiteral("presetRenameRename")));
}

TEST_F(Presets, TwoPresetsOfOneNameAreToldApartByTheSelection)
{
    REQUIRE_CLIP_CHECK();
    ASSERT_TRUE(add(QStringLiteral("same")));
    setRegion(2, "30", "40", "400", "250");
    ASSERT_TRUE(add(QStringLiteral("same")));
    const QString firstId = stored().at(0).value("tsecs").toString();

    // The names are equal, so only the selected position can say which record the rename is meant
    // for.
    d().presetPButton1->setCurrentIndex(1);
    d().presetPopup1Selected(d().presetPButton1);
    EXPECT_EQ(d().pointField1a->text(), QStringLiteral("30"));
    app->dialogs->textAnswers.push_back(QStringLiteral("renamed"));
    d().RenamingPreset();
    EXPECT_EQ(popupTexts(), (QStringList {"same", "renamed"}));

    // Back to the first entry, this time without calling the handler; the delete still has to take
    // the record at the selected position.
    d().presetPButton1->setCurrentIndex(0);
    // With this switch on, the delete goes ahead without a question, so no answer is needed.
    d().generalCheckbox03p->setChecked(true);
    d().delete1Clicked(nullptr);
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().at(0).value("name").toString(), QStringLiteral("renamed"));
    // The id shows that the second record survived, and not the first one under a changed name.
    EXPECT_NE(stored().at(0).value("tsecs").toString(), firstId);
}

TEST_F(Presets, TheDeletionQuestionsAnswers)
{
    REQUIRE_CLIP_CHECK();
    const struct
    {
        const char *name;
        // 1000 is the confirming button and 1001 is everything that backs out. The last two
        // entries send the same code because the real question reports Cancel, Escape and the
        // close box alike.
        int answer;
        bool deleted;
    } cases[] = {
        {"delete", 1000, true},
        {"cancel", 1001, false},
        {"escape or close box", 1001, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(add(QStringLiteral("one")));
        // Counted after the add, since a cancelled turn leaves its preset behind. The three turns
        // go from 1 to 0, from 1 to 1 and from 2 to 2.
        const qsizetype before = stored().size();
        // Recorded before the command, because the open question disables all 17 items.
        const QList<bool> menu = app->frozenItemStates();
        d().delete1Clicked(nullptr);
        EXPECT_EQ(app->dialogs->questions.last(), localized(QStringLiteral("deletePresetMessage")));
        EXPECT_EQ(app->frozenItemStates(), QList<bool>(17, false));
        // delete1Clicked() has returned with the question still open; the record is removed only
        // when the answer arrives.
        ASSERT_TRUE(app->dialogs->answer(c.answer));
        EXPECT_EQ(stored().size(), before - (c.deleted ? 1 : 0));
        // Compared only after backing out: the deletion here empties the list, which changes the
        // states of the preset commands.
        if (!c.deleted) {
            EXPECT_EQ(app->frozenItemStates(), menu);
        }
    }
}

TEST_F(Presets, DeletingTheLastPresetLeavesAnEmptyArrayAndDisabledCommands)
{
    REQUIRE_CLIP_CHECK();
    ASSERT_TRUE(add(QStringLiteral("only")));
    // Read now, because after the deletion no record is left to name the colour file.
    const QString id = stored().first().value("tsecs").toString();
    EXPECT_TRUE(d().presetDelete->isEnabled());
    d().delete1Clicked(nullptr);
    ASSERT_TRUE(app->dialogs->answer(1000));
    // Checked first, since stored() would also be empty if the file were gone.
    ASSERT_TRUE(QFileInfo::exists(d().filePath4()));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(d().presetPButton1->count(), 0);
    EXPECT_FALSE(d().deleteButton1->isEnabled());
    // Disabled while the menu was frozen, and still disabled after the restore.
    EXPECT_FALSE(d().presetDelete->isEnabled());
    EXPECT_FALSE(d().presetRename->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(d().filePath4f() + QLatin1Char('/') + id));
    // Only the preset's own file goes; the folder that held it stays.
    EXPECT_TRUE(QFileInfo(d().filePath4f()).isDir());
}

TEST_F(Presets, SwitchThreeDeletesWithoutAQuestion)
{
    REQUIRE_CLIP_CHECK();
    ASSERT_TRUE(add(QStringLiteral("a")));
    ASSERT_TRUE(add(QStringLiteral("b")));
    d().generalCheckbox03p->setChecked(true);
    // Without a question there is nothing to freeze the menu for, so its saved record must come
    // out of the deletion unchanged.
    const QStringList menuRecord = d().menuArray;
    d().delete1Clicked(nullptr);
    EXPECT_TRUE(app->dialogs->questions.isEmpty());
    EXPECT_EQ(d().menuArray, menuRecord);
    // "a" is the one removed, because adding leaves the first preset selected.
    EXPECT_EQ(popupTexts(), QStringList {QStringLiteral("b")});
}

// Presets in a file written elsewhere: a missing colour file, and an id that would reach out
// of "Presets".
TEST_F(Presets, PresetsFromAFile)
{
    ASSERT_TRUE(storetest::copyFixture(QStringLiteral("presets-mixed.data"), d().filePath4()));
    // The fixture brings only the list, so the colour folder is created here and stays empty.
    QDir().mkpath(d().filePath4f());
    // A file outside the colour folder, whose bytes must be the same after the deletion below.
    const QString victim = d().filePath1();
    const QByteArray settings = storetest::fileBytes(victim);
    // A colour set beforehand, so that an unwanted change while the presets are filled in would
    // show.
    d().colorButton1c->setColor({0, 1, 0, 1});

    // The application was launched without a list, so the copied file has to be read in
    // explicitly.
    d().populatePresets();
    EXPECT_EQ(popupTexts(), (QStringList {"Top strip", "Escapes"}));
    EXPECT_EQ(d().colorButton1c->color(), (Color {0, 1, 0, 1})); // no colour file: unchanged
    EXPECT_EQ(d().sizeField1b->text(), QStringLiteral("200"));

    d().presetPButton1->setCurrentIndex(1);
    d().generalCheckbox03p->setChecked(true);
    d().delete1Clicked(nullptr);
    EXPECT_EQ(popupTexts(), QStringList {QStringLiteral("Top strip")});
    // The record is gone from the list, yet its id did not lead the deletion to a file outside the
    // colour folder.
    EXPECT_EQ(storetest::fileBytes(victim), settings);
    // The file that could not be read whole was kept before the list was written again.
    EXPECT_EQ(storetest::entriesStartingWith(d().filePathA(), QStringLiteral("Data4.data.damaged-"))
                  .size(),
              1);
}

} // namespace
