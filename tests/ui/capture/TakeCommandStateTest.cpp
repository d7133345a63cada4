// The take command (Screenshot > Take and the toolbar's save-shot item) and the field colours
// after every change of the capture controls, the destination, a preset or the settings, and
// after the start-up; and the save that refuses a clip region it cannot use.
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "shell/Localized.h"
#include "views/ColorWell.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using apptest::LaunchedApp;

namespace {

const QString placeholder = QStringLiteral("/Users/\?\?\?/\?\?\?");

// An editable combo box shows its text in an inner line edit with a palette of its own, so the
// colour is read there and not from the box. A combo box passed in must be editable: lineEdit() is
// null otherwise.
QColor textColour(QWidget *field)
{
    if (auto *box = qobject_cast<QComboBox *>(field))
        field = box->lineEdit();
    return field->palette().color(QPalette::Text);
}

// The counterpart of textColour: it must write to the same inner line edit that textColour reads,
// or the stale colours set by the table test would not be seen. Only the Text role changes,
// because the palette is copied, edited and set back.
void paintText(QWidget *field, const QColor &colour)
{
    if (auto *box = qobject_cast<QComboBox *>(field))
        field = box->lineEdit();
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, colour);
    field->setPalette(palette);
}

// Picks the item with the text from the combo box's list, as a choice in its pop-up does.
void pick(QComboBox *box, const QString &text)
{
    // findText gives -1 for a text that is not in the list. The assertion then leaves only this
    // helper, so the calling row goes on and its later checks run against an unchanged box.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex never emits activated, which Qt keeps for choices made by the user, so the
    // signal is emitted by hand after the index is set. Handlers that read the box then see the
    // new choice.
    emit box->activated(index);
}

// Replaces a field's text as the user would: the old text goes, the new one is typed.
void retype(QLineEdit *field, const QString &text)
{
    // clear() changes the text without the textEdited signal; the key clicks that follow do raise
    // it, once for each accepted character. Retyping "199" therefore runs an edit handler on
    // partial texts too, and the last run must leave the right state.
    field->clear();
    QTest::keyClicks(field, text);
}

// Runs the launched app against controls known to be valid, so that a test spoils only what it is
// about. SetUp gives one running app; setValidControls restores the baseline as often as a test
// wants; launch can be called again within a test to imitate a restart.
class TakeState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Done here and not in launch(), so that a second launch in the same test still finds what
        // the first one stored. The start-up test needs both: an empty start, then a remembered
        // destination.
        testsupport::freshDataHome();
        launch();
    }

    void launch()
    {
        // The old app is destroyed before the new one is built. Assigning the new pointer alone
        // would construct the second app while the first still existed.
        app.reset();
        app = std::make_unique<LaunchedApp>();
        ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
    }

    // Controls set by code (no action runs) to a shot that may be taken, every field valid:
    // the mouse switch on, glow, override and clip off, corner 1 with a 200 x 200 region.
    void setValidControls()
    {
        // A failed assertion returns from this helper only, not from the test that called it.
        ASSERT_TRUE(folder.isValid());
        d().pathControl1->setText(folder.path());
        d().fileField1->setText(QStringLiteral("shot"));
        // setChecked emits toggled but not clicked, so a handler tied to clicks stays quiet. The
        // rows that switch the mouse off rely on this starting as on, since a click flips it.
        d().mouseButton1->setChecked(true);
        for (QCheckBox *box : {d().glowButton1, d().overrideButton1, d().clipButton1,
                               d().delayButton1, d().writeButton1})
            box->setChecked(false);
        d().sizeCombobox1a->setEditText(QStringLiteral("24"));
        d().sizeCombobox1b->setEditText(QStringLiteral("2.0"));
        d().sizeCombobox1c->setEditText(QStringLiteral("4.0"));
        // The point must be valid even with the override off: an empty field is expected to be red
        // whether or not its switch is on, as the row that chooses the outline colour shows.
        d().xField1->setText(QStringLiteral("100"));
        d().yField1->setText(QStringLiteral("100"));
        // Index 0 of this pop-up stands for no corner, which is refused while clipping is on; 1 is
        // the first real choice.
        d().startPButton1->setCurrentIndex(1);
        d().pointField1a->setText(QStringLiteral("0"));
        d().pointField1b->setText(QStringLiteral("0"));
        // 200 is accepted while the rows below have 199 refused as a height and 20 as a width, so
        // lowering these values would break the baseline.
        d().sizeField1a->setText(QStringLiteral("200"));
        d().sizeField1b->setText(QStringLiteral("200"));
    }

    // The fields whose text colour is checked after every row. The path control is not among them,
    // so a missing destination shows only in the take command and not as a red field.
    QList<QWidget *> watchedFields()
    {
        return {d().sizeCombobox1a, d().sizeCombobox1b, d().sizeCombobox1c, d().xField1,
                d().yField1,        d().fileField1,     d().pointField1a,   d().pointField1b,
                d().sizeField1a,    d().sizeField1b};
    }

    // The toolbar item and the menu item of the take command, both enabled or both not.
    void expectTakeCommand(bool enabled, const std::string &what)
    {
        EXPECT_EQ(d().saveshotToolbar->isEnabled(), enabled) << what;
        EXPECT_EQ(d().screenshotTake->isEnabled(), enabled) << what;
    }

    // The reference lasts only until the next launch(), which destroys the app behind it. Call d()
    // again after a relaunch instead of keeping the result.
    AppDelegate &d() { return app->delegate; }
    std::unique_ptr<LaunchedApp> app;
    // Belongs to the test and not to the app, so it stays in place across a relaunch and can serve
    // as the stored destination.
    QTemporaryDir folder;
};

// Each row starts from valid controls, spoils some by code, sets the command and the colours to
// the wrong state and then makes one user change. A row passes only if the handler of that change
// recomputes everything, not just its own field. One app serves all rows, so what setValidControls
// does not reset, such as the cursor, the colours and the presets, carries over to later rows.
TEST_F(TakeState, EveryChangeLeavesTheTakeCommandAndTheFieldColoursCurrent)
{
    struct Row
    {
        const char *what;
        std::function<void(AppDelegate &)> prepare; // by code: no action runs
        std::function<void(AppDelegate &)> act; // the user's change
        // Independent of redFields: a field can be red while the command stays on, because its
        // switch is off, and the command can be off with no red field, as when the destination is
        // gone or no corner is chosen.
        bool takeEnabled;
        QList<QWidget *> redFields;
    };
    // Bound once for the whole table, and the rows keep pointers to this app's widgets, so no row
    // may call launch().
    AppDelegate &c = d();
    const QList<QWidget *> clipFields {c.pointField1a, c.pointField1b, c.sizeField1a,
                                       c.sizeField1b};
    const auto nothing = [](AppDelegate &) {};
    const QString folderPath = folder.path();
    const Row rows[] = {
        // The switches.
        {"clip ticked, no corner and no region",
         [](AppDelegate &a) {
             // No corner and four empty fields: the click turns clipping on, which makes them
             // count. The corner has no watched colour, so only the four fields are expected to be
             // red.
             a.startPButton1->setCurrentIndex(0);
             for (QLineEdit *f : {a.pointField1a, a.pointField1b, a.sizeField1a, a.sizeField1b})
                 f->clear();
         },
         [](AppDelegate &a) { a.clipButton1->click(); }, false, clipFields},
        {"clip unticked again",
         [](AppDelegate &a) {
             // Ticked by code so that the click unticks it. The missing corner would block the
             // shot with clipping on; with clipping off it no longer matters and the command comes
             // on.
             a.clipButton1->setChecked(true);
             a.startPButton1->setCurrentIndex(0);
         },
         [](AppDelegate &a) { a.clipButton1->click(); },
         true,
         {}},
        {"clip ticked, region past the screen's edge",
         [](AppDelegate &a) { a.pointField1a->setText(QStringLiteral("99999")); },
         [](AppDelegate &a) { a.clipButton1->click(); },
         false,
         {c.pointField1a}},
        {"mouse switch off takes the override with it",
         [](AppDelegate &a) {
             // With the override on, an empty x blocks the shot. Since the command must end up
             // enabled, the click on the mouse switch has to clear the override as well, while x
             // stays red because it is still empty.
             a.overrideButton1->setChecked(true);
             a.xField1->clear();
         },
         [](AppDelegate &a) { a.mouseButton1->click(); },
         true,
         {c.xField1}},
        {"mouse switch off takes the glow with it",
         [](AppDelegate &a) {
             // The same rule for the glow: a size of 2000 is refused only while the glow is on, so
             // an enabled command shows that the glow went off with the mouse switch.
             a.glowButton1->setChecked(true);
             a.sizeCombobox1a->setEditText(QStringLiteral("2000"));
         },
         [](AppDelegate &a) { a.mouseButton1->click(); },
         true,
         {c.sizeCombobox1a}},
        {"override ticked with an empty point",
         [](AppDelegate &a) { a.yField1->clear(); },
         [](AppDelegate &a) { a.overrideButton1->click(); },
         false,
         {c.yField1}},
        {"glow ticked with a glow size too large",
         [](AppDelegate &a) { a.sizeCombobox1a->setEditText(QStringLiteral("2000")); },
         [](AppDelegate &a) { a.glowButton1->click(); },
         false,
         {c.sizeCombobox1a}},
        // The pop-ups and the size lists.
        {"cursor chosen",
         nothing,
         [](AppDelegate &a) { pick(a.cursorPButton1, a.cursorPButton1->itemText(1)); },
         true,
         {}},
        {"cursor chosen, destination gone",
         [](AppDelegate &a) { a.pathControl1->setText(QStringLiteral("/no/such/folder")); },
         [](AppDelegate &a) { pick(a.cursorPButton1, a.cursorPButton1->itemText(2)); },
         false,
         {}},
        {"glow shape chosen",
         nothing,
         [](AppDelegate &a) { pick(a.glowPButton1, a.glowPButton1->itemText(3)); },
         true,
         {}},
        {"glow size picked from its list after a size too large",
         [](AppDelegate &a) {
             // The glow has to be on, or the command would be enabled whatever the size and the
             // row would prove nothing about the pick.
             a.glowButton1->setChecked(true);
             a.sizeCombobox1a->setEditText(QStringLiteral("2000"));
         },
         [](AppDelegate &a) { pick(a.sizeCombobox1a, QStringLiteral("48")); },
         true,
         {}},
        {"outline width picked from its list after a width too large",
         [](AppDelegate &a) {
             a.glowButton1->setChecked(true);
             a.sizeCombobox1b->setEditText(QStringLiteral("300"));
         },
         [](AppDelegate &a) { pick(a.sizeCombobox1b, QStringLiteral("3.0")); },
         true,
         {}},
        {"shadow size picked from its list after a size too large",
         [](AppDelegate &a) {
             a.glowButton1->setChecked(true);
             a.sizeCombobox1c->setEditText(QStringLiteral("129"));
         },
         [](AppDelegate &a) { pick(a.sizeCombobox1c, QStringLiteral("10.0")); },
         true,
         {}},
        {"shadow size picked while another size is too large",
         [](AppDelegate &a) {
             // The picked shadow size is fine, but the glow size of 1025 is still over its limit.
             // Picking in one list must recheck the other sizes and keep the command off.
             a.glowButton1->setChecked(true);
             a.sizeCombobox1a->setEditText(QStringLiteral("1025"));
         },
         [](AppDelegate &a) { pick(a.sizeCombobox1c, QStringLiteral("1.0")); },
         false,
         {c.sizeCombobox1a}},
        {"corner chosen with clipping on",
         [](AppDelegate &a) {
             a.clipButton1->setChecked(true);
             a.startPButton1->setCurrentIndex(0);
         },
         [](AppDelegate &a) { pick(a.startPButton1, a.startPButton1->itemText(4)); },
         true,
         {}},
        {"no corner chosen with clipping on",
         [](AppDelegate &a) { a.clipButton1->setChecked(true); },
         [](AppDelegate &a) { pick(a.startPButton1, a.startPButton1->itemText(0)); },
         false,
         {}},
        // The colour wells.
        {"glow fill colour chosen",
         nothing,
         [](AppDelegate &a) { a.colorButton1a->chooseColor(Qt::green); },
         true,
         {}},
        {"outline colour chosen",
         [](AppDelegate &a) { a.xField1->clear(); },
         [](AppDelegate &a) { a.colorButton1b->chooseColor(Qt::blue); },
         true,
         {c.xField1}},
        {"shadow colour chosen",
         [](AppDelegate &a) { a.fileField1->clear(); },
         [](AppDelegate &a) { a.colorButton1d->chooseColor(Qt::gray); },
         false,
         {c.fileField1}},
        {"clip colour chosen, region too small",
         [](AppDelegate &a) {
             // The width of 20 is too small for a clip region. Choosing a colour has nothing to do
             // with it, yet must still leave the width red and the command off.
             a.clipButton1->setChecked(true);
             a.sizeField1a->setText(QStringLiteral("20"));
         },
         [](AppDelegate &a) { a.colorButton1c->chooseColor(Qt::yellow); },
         false,
         {c.sizeField1a}},
        // Typing.
        {"clip offset typed completes the region",
         [](AppDelegate &a) {
             // Three of the four region fields stay valid, so typing 10 into the last one is
             // enough to complete a 200 x 200 region at 0, 10.
             a.clipButton1->setChecked(true);
             a.pointField1b->clear();
         },
         [](AppDelegate &a) { retype(a.pointField1b, QStringLiteral("10")); },
         true,
         {}},
        {"clip size typed too small",
         [](AppDelegate &a) { a.clipButton1->setChecked(true); },
         [](AppDelegate &a) { retype(a.sizeField1b, QStringLiteral("199")); },
         false,
         {c.sizeField1b}},
        {"point typed with the override on",
         [](AppDelegate &a) {
             // The empty x blocks the shot until it is typed. The value 12.5 also shows that a
             // point need not be a whole number.
             a.overrideButton1->setChecked(true);
             a.xField1->clear();
         },
         [](AppDelegate &a) { retype(a.xField1, QStringLiteral("12.5")); },
         true,
         {}},
        {"file name typed with a slash",
         nothing,
         [](AppDelegate &a) { retype(a.fileField1, QStringLiteral("a/b")); },
         false,
         {c.fileField1}},
        // The destination.
        {"destination chosen",
         [](AppDelegate &a) { a.pathControl1->setText(placeholder); },
         [this, folderPath](AppDelegate &a) {
             // The answer is queued before the click, because the folder is asked for while the
             // click is being handled.
             app->dialogs->folderAnswers.push_back(folderPath);
             a.selectButton1->click();
         },
         true,
         {}},
        {"destination chosen from the File menu",
         [](AppDelegate &a) { a.pathControl1->setText(placeholder); },
         [this, folderPath](AppDelegate &a) {
             app->dialogs->folderAnswers.push_back(folderPath);
             a.fileOpen->trigger();
         },
         true,
         {}},
        // A preset, the settings and the pointer position.
        {"preset applied with clipping on",
         [](AppDelegate &a) {
             // The region is emptied with clipping on, so the command can come back only if the
             // preset fills in all four fields: 10, 20, 300 and 200.
             a.clipButton1->setChecked(true);
             for (QLineEdit *f : {a.pointField1a, a.pointField1b, a.sizeField1a, a.sizeField1b})
                 f->clear();
             a.presetArray = {QVariantMap {{"name", "p"},
                                           {"tsecs", "1"},
                                           {"start", "3"},
                                           {"xpos", "10"},
                                           {"ypos", "20"},
                                           {"wid", "300"},
                                           {"hei", "200"},
                                           {"x1", "0"},
                                           {"x2", "0"},
                                           {"x3", "0"}}};
             // The pop-up is rebuilt to match the one entry in presetArray, so picking "p" sends
             // index 0, the place of that entry.
             a.presetPButton1->clear();
             a.presetPButton1->addItem(QStringLiteral("p"));
         },
         [](AppDelegate &a) { pick(a.presetPButton1, QStringLiteral("p")); },
         true,
         {}},
        {"default settings",
         [](AppDelegate &a) {
             // Spoiled so that the defaults have something to repair: the glow size must turn
             // black again, while the point and region fields come out empty and therefore red.
             a.glowButton1->setChecked(true);
             a.sizeCombobox1a->setEditText(QStringLiteral("2000"));
         },
         [](AppDelegate &a) {
             a.appDefaultsettings->trigger();
             a.hideStatus1(); // the end of the settings message gives the menu back
         },
         // The defaults: glow off at 24, base name "0", no clip region and no point.
         true,
         {c.xField1, c.yField1, c.pointField1a, c.pointField1b, c.sizeField1a, c.sizeField1b}},
        {"saved settings loaded",
         [](AppDelegate &a) {
             // Saved while the controls are still valid and spoiled only afterwards. In the other
             // order the load would bring back the bad width of 300.
             a.saveSettings();
             a.hideStatus1();
             a.glowButton1->setChecked(true);
             a.sizeCombobox1b->setEditText(QStringLiteral("300"));
         },
         [](AppDelegate &a) {
             a.appLoadsettings->trigger();
             a.hideStatus1();
         },
         true,
         {}},
        {"pointer position copied into the point",
         [](AppDelegate &a) {
             // Override on and both coordinates empty: the command can be enabled only after the
             // action has filled both fields.
             a.overrideButton1->setChecked(true);
             a.xField1->clear();
             a.yField1->clear();
             a.mouseLocation = QPointF(640.25, 480);
         },
         [](AppDelegate &a) { a.screenshotPosition->trigger(); },
         true,
         {}},
    };

    for (const Row &row : rows) {
        setValidControls();
        row.prepare(c);
        // Stale on purpose: the opposite of what the change must leave.
        c.editToolItem(1, row.takeEnabled ? QStringLiteral("0") : QStringLiteral("1"));
        // For a row that expects the command on, the toolbar item is set to "0" and the menu item
        // disabled, and the reverse otherwise. A handler that forgets either of them fails the
        // row.
        c.screenshotTake->setEnabled(!row.takeEnabled);
        // Fields that should end red are painted black and the others red, so no colour can be
        // right by accident.
        for (QWidget *field : watchedFields())
            paintText(field, row.redFields.contains(field) ? Qt::black : Qt::red);

        row.act(c);

        expectTakeCommand(row.takeEnabled, row.what);
        for (QWidget *field : watchedFields()) {
            // Compared as names, such as #ff0000 against #000000, so that a failure prints
            // readable colours.
            const QColor expected(row.redFields.contains(field) ? Qt::red : Qt::black);
            EXPECT_EQ(textColour(field).name().toStdString(), expected.name().toStdString())
                << row.what << ": " << field->objectName().toStdString();
        }
    }
}

// Covers three launches on the same data: without a destination, with a stored one, and with a
// stored one whose folder has since been deleted. No control is touched after a launch, so the
// state seen is the one start-up itself leaves.
TEST_F(TakeState, StartUpWithAStoredDestinationEnablesTheTakeCommand)
{
    // A first launch has no destination: the take command is off.
    expectTakeCommand(false, "first launch");

    ASSERT_TRUE(folder.isValid());
    app->dialogs->folderAnswers.push_back(folder.path());
    d().selectDestination();
    // From here d() refers to a new delegate, so the path checked next can come only from what the
    // first launch stored.
    launch();
    ASSERT_EQ(d().pathControl1->text(), folder.path());
    expectTakeCommand(true, "stored destination and the default name");
    EXPECT_EQ(textColour(d().fileField1).name().toStdString(), "#000000");

    // The stored folder gone: the placeholder, and the take command stays off.
    ASSERT_TRUE(folder.remove());
    launch();
    ASSERT_EQ(d().pathControl1->text(), placeholder);
    expectTakeCommand(false, "stored destination gone");
}

// Calls the save directly, past the disabled command, to show that the save itself refuses the
// region instead of writing the full picture.
TEST_F(TakeState, ClippingOnWithARegionThatCannotBeUsedWritesNoFile)
{
    const struct
    {
        const char *what;
        int corner;
        // Only x and the width vary; y stays 0 and the height 200 from the valid controls, so each
        // case fails for the one reason it names.
        QString x, width;
    } cases[] = {
        {"no corner", 0, "0", "200"},
        {"width too small", 1, "0", "20"},
        {"width not a number", 2, "0", "wide"},
        // The four fields pass their checks, but the region runs past the screen's edge.
        {"past the screen's edge", 3, "99999", "200"},
    };
    const QString message = localized(QStringLiteral("statusMessageShotNotClipped"));
    // An empty message would make the text comparison below pass on a blank label.
    ASSERT_FALSE(message.isEmpty());
    for (const auto &k : cases) {
        setValidControls();
        d().clipButton1->setChecked(true);
        d().startPButton1->setCurrentIndex(k.corner);
        d().pointField1a->setText(k.x);
        d().sizeField1a->setText(k.width);
        // Hidden first, so that finding it visible afterwards shows that this save reported
        // something, not the case before.
        d().statusLabel1->hide();

        d().saveScreenshot();

        // Hidden files are listed too, so a leftover under a dot name would also fail the case.
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << k.what;
        EXPECT_TRUE(d().statusLabel1->isVisibleTo(d().window)) << k.what;
        EXPECT_EQ(d().statusLabel1->text(), message) << k.what;
        EXPECT_EQ(d().statusLabel1->palette().color(QPalette::WindowText), QColor(Qt::red))
            << k.what;
    }
}

} // namespace
