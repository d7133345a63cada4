// The program's own menu commands: their guards, the marker, position, reload, window and help
// commands, and the quick tour.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>

#include "FileUrlHandler.h"
#include "LaunchedApp.h"
#include "platform/Screens.h"
#include "shell/Localized.h"
#include "store/PresetList.h"
#include "views/markView.h"

namespace {

using testsupport::FileUrlHandler;
using testsupport::FileUrlHandling;

// The helpers are public because the tables below hold lambdas that reach them through a
// MenuCommands reference, which the test classes generated by TEST_F could not do with protected
// members. Tests whose rows must not affect each other call launch() for each row.
class MenuCommands : public apptest::LaunchedTest
{
public:
    // Chooses top left and fills in 10, 20, 300 and 200, so that the add preset command finds an
    // entry other than none and four numbers. The list is emptied first, which makes index 1 top
    // left whatever it held before.
    void setClipRegion()
    {
        d().startPButton1->clear();
        d().startPButton1->addItems(
            {"none", "top left", "top right", "bottom left", "bottom right"});
        d().startPButton1->setCurrentIndex(1);
        d().pointField1a->setText(QStringLiteral("10"));
        d().pointField1b->setText(QStringLiteral("20"));
        d().sizeField1a->setText(QStringLiteral("300"));
        d().sizeField1b->setText(QStringLiteral("200"));
    }
    // Gives delete and rename something to work on. The record goes to the file first and
    // populatePresets() then takes it into presetArray; writing alone would leave the running
    // program without it.
    void addStoredPreset()
    {
        const QList<store::PresetRecord> records = {store::makePresetRecord(
            QStringLiteral("one"), QStringLiteral("1000"), 1, "10", "20", "100", "80")};
        ASSERT_TRUE(store::writePresetList(d().filePath4(), records));
        d().populatePresets();
        ASSERT_EQ(d().presetArray.size(), 1);
    }
    void typePoint(const char *x, const char *y)
    {
        d().xField1->setText(QLatin1String(x));
        d().yField1->setText(QLatin1String(y));
    }
    QPointF markerOrigin() const
    {
        return platform::fromQtGlobal(QRectF(app->delegate.markerWindow5->geometry())).topLeft();
    }
    QList<bool> ticks(const QList<QAction *> &items)
    {
        QList<bool> ticked;
        for (const QAction *item : items)
            ticked << item->isChecked();
        return ticked;
    }
    // The order matters: positions 0, 1 and 2 are the items for now, 5 and 10 seconds, and the
    // tests use them as indexes.
    QList<QAction *> reloadItems()
    {
        return {d().screenshotReload0, d().screenshotReload1, d().screenshotReload2};
    }
};

// Each guarded command hands over only while the main window is open; otherwise nothing at all
// happens.
TEST_F(MenuCommands, GuardedCommandsActOnlyWhileTheMainWindowIsOpen)
{
    using Step = std::function<void(MenuCommands &)>;
    using Check = std::function<bool(MenuCommands &)>;
    const auto frozen = [](MenuCommands &t) { return t.menuFrozen(); };
    const auto asked = [](MenuCommands &t) { return !t.dialogs().questions.isEmpty(); };
    const struct
    {
        const char *name;
        // May be empty, which is why the loop tests it before the call. It sets up what a command
        // needs besides an open window, such as the folder at filePath6() for loading.
        Step prepare;
        Step command;
        Check acted;
    } cases[] = {
        {"preferences",
         {},
         [](MenuCommands &t) { t.d().preferencesApp(t.d().appPreferences); },
         [](MenuCommands &t) { return t.d().isPreferencesOpen; }},
        {"save settings",
         {},
         [](MenuCommands &t) { t.d().savesettingsApp(t.d().appSavesettings); },
         frozen},
        {"load settings", [](MenuCommands &t) { t.d().createFolder(t.d().filePath6()); },
         [](MenuCommands &t) { t.d().loadsettingsApp(t.d().appLoadsettings); }, frozen},
        {"default settings",
         {},
         [](MenuCommands &t) { t.d().defaultsettingsApp(t.d().appDefaultsettings); },
         frozen},
        {"open",
         {},
         [](MenuCommands &t) { t.d().openDocument(t.d().fileOpen); },
         [](MenuCommands &t) { return !t.dialogs().startFolders.isEmpty(); }},
        {"add preset", [](MenuCommands &t) { t.setClipRegion(); },
         [](MenuCommands &t) { t.d().addPreset(t.d().presetAdd); },
         [](MenuCommands &t) { return !t.dialogs().prompts.isEmpty(); }},
        {"delete preset", [](MenuCommands &t) { t.addStoredPreset(); },
         [](MenuCommands &t) { t.d().deletePreset(t.d().presetDelete); }, asked},
        {"rename preset", [](MenuCommands &t) { t.addStoredPreset(); },
         [](MenuCommands &t) { t.d().renamePreset(t.d().presetRename); },
         [](MenuCommands &t) { return !t.dialogs().prompts.isEmpty(); }},
        {"support", {}, [](MenuCommands &t) { t.d().supportHelp(t.d().helpSupport); }, asked},
        {"user guide",
         {},
         [](MenuCommands &t) { t.d().userguideHelp(t.d().helpUserguide); },
         asked},
    };
    // Ten commands with the window open and closed make 20 launches; each starts afresh because a
    // command that acted leaves a question, a prompt or a frozen menu behind.
    for (const auto &c : cases) {
        for (const bool open : {true, false}) {
            launch();
            if (c.prepare)
                c.prepare(*this);
            // Closing comes after the preparation, so the closed window is the only thing that can
            // hold the command back.
            if (!open)
                closeMainWindow();
            ASSERT_EQ(d().isWindowOpen, open);
            ASSERT_FALSE(menuFrozen());
            c.command(*this);
            EXPECT_EQ(c.acted(*this), open) << c.name << (open ? " (open)" : " (closed)");
        }
    }
}

// Loading needs the "Settings" folder; without it the command leaves every option as it is.
TEST_F(MenuCommands, LoadSettingsWithoutTheSettingsFolderDoesNothing)
{
    ASSERT_FALSE(d().fileExists(d().filePath6()));
    d().fileField1->setText(QStringLiteral("kept"));
    d().loadsettingsApp(d().appLoadsettings);
    EXPECT_FALSE(menuFrozen());
    EXPECT_EQ(d().fileField1->text(), QStringLiteral("kept"));
}

// These commands run one after the other on one launch with the window closed throughout, and each
// must still change something: the point fields, the marker, the tick, the introduction.
TEST_F(MenuCommands, UnguardedCommandsStillActWithTheMainWindowClosed)
{
    closeMainWindow();
    d().mouseLocation = QPointF(12, 34);
    d().positionScreenshot(d().screenshotPosition);
    EXPECT_EQ(d().xField1->text(), QStringLiteral("12.0"));

    typePoint("500", "300");
    d().showMarker(d().markerShow);
    EXPECT_TRUE(d().isMarkerOpen);

    // Called directly and not through trigger(), so Qt has not toggled the item and the tick comes
    // from the command alone.
    d().reload1Screenshot(d().screenshotReload1);
    EXPECT_EQ(ticks(reloadItems()), QList<bool>({false, true, false}));
    EXPECT_TRUE(pendingRefreshes().isEmpty()); // the tick moves, nothing is refreshed

    d().introductionWindow->hide();
    d().introductionWindowOpen = false;
    d().quicktourApp(d().appQuicktour);
    EXPECT_TRUE(d().introductionWindowOpen);
    EXPECT_TRUE(d().introductionWindow->isVisible());
}

TEST_F(MenuCommands, ShowBringsTheClosedMainWindowBack)
{
    closeMainWindow();
    ASSERT_FALSE(d().window->isVisible());
    d().showWindow(d().windowShow);
    EXPECT_TRUE(d().window->isVisible());
    EXPECT_TRUE(d().isWindowOpen);
    // Preferences is a guarded command, so its opening shows that Show restored the state the
    // guards read, not only the window on screen.
    d().preferencesApp(d().appPreferences);
    EXPECT_TRUE(d().isPreferencesOpen);

    // With the window marked open, Show does nothing (not even show a hidden window).
    d().window->hide();
    d().showWindow(d().windowShow);
    EXPECT_FALSE(d().window->isVisible());
}

TEST_F(MenuCommands, MarkerShowPutsTheCentreOnTheTypedPoint)
{
    // A known size makes the expected corner calculable: the centre 500, 300 less half of 100 each
    // way gives 450, 250.
    d().markerWindow5->resize(100, 100);
    typePoint("500", "300");
    d().showMarker(d().markerShow);
    EXPECT_TRUE(d().isMarkerOpen);
    EXPECT_TRUE(d().markerWindow5->isVisible());
    EXPECT_EQ(markerOrigin(), QPointF(450, 250));
    EXPECT_FALSE(d().markerShow->isEnabled());
    EXPECT_TRUE(d().markerHide->isEnabled());

    // A second Show does nothing, even with another point typed.
    typePoint("900", "700");
    d().showMarker(d().markerShow);
    EXPECT_EQ(markerOrigin(), QPointF(450, 250));

    d().hideMarker(d().markerHide);
    EXPECT_FALSE(d().isMarkerOpen);
    EXPECT_FALSE(d().markerWindow5->isVisible());
    EXPECT_TRUE(d().markerShow->isEnabled());
    EXPECT_FALSE(d().markerHide->isEnabled());

    // Hide while no marker is shown does nothing.
    d().markerHide->setEnabled(true);
    // The item was enabled by hand just before. Had the command done its work it would have
    // disabled the item, as the real Hide did above, so an item still enabled shows that it
    // returned early.
    d().hideMarker(d().markerHide);
    EXPECT_TRUE(d().markerHide->isEnabled());
}

// Without a compositing manager the see-through part of an unshaped marker shows black.
TEST_F(MenuCommands, MarkerShowShapesTheWindowToTheCrosshair)
{
    QWidget *const marker = d().markerWindow5;
    marker->resize(100, 100);
    marker->clearMask();
    typePoint("500", "300");
    d().showMarker(d().markerShow);
    ASSERT_TRUE(marker->isVisible());
    const QRegion shape = marker->mask();
    // An empty region is what mask() gives for a window without a mask, so it has to be ruled out;
    // the next check rules out a mask over the full square.
    EXPECT_FALSE(shape.isEmpty());
    EXPECT_NE(shape, QRegion(marker->rect()));
    // In the 100 by 100 window the centre and points near the left and lower ends of the middle
    // lines belong to the shape, while 10, 10 and 90, 90, between the arms, are cut away.
    EXPECT_TRUE(shape.contains(QPoint(50, 50)));
    EXPECT_TRUE(shape.contains(QPoint(2, 50)));
    EXPECT_TRUE(shape.contains(QPoint(50, 97)));
    EXPECT_FALSE(shape.contains(QPoint(10, 10)));
    EXPECT_FALSE(shape.contains(QPoint(90, 90)));
}

// One launch serves all five points because a refused Show leaves nothing changed. Each half has
// to be a number by itself: abc with 300 is refused just as 500 with x is.
TEST_F(MenuCommands, MarkerShowNeedsATypedPoint)
{
    const std::pair<const char *, const char *> points[] = {
        {"500", ""}, {"", "300"}, {"abc", "300"}, {"500", "x"}, {"", ""},
    };
    for (const auto &[x, y] : points) {
        typePoint(x, y);
        d().showMarker(d().markerShow);
        EXPECT_FALSE(d().isMarkerOpen) << '"' << x << "\" \"" << y << '"';
        EXPECT_FALSE(d().markerWindow5->isVisible());
        EXPECT_TRUE(d().markerShow->isEnabled());
    }
}

// Checkable items tick themselves before their action runs; the commands leave exactly one
// colour ticked, the chosen one, also when it was ticked already.
TEST_F(MenuCommands, MarkerColourTicksOnlyTheChosenItem)
{
    const QList<QAction *> colours = {d().markerColor0, d().markerColor1, d().markerColor2,
                                      d().markerColor3, d().markerColor4};
    colours[3]->trigger();
    colours[1]->trigger();
    EXPECT_EQ(ticks(colours), QList<bool>({false, true, false, false, false}));
    markView blue;
    blue.setMarkerColor(1);
    EXPECT_EQ(d().markview->markerColor(), blue.markerColor());

    // Triggering a ticked item takes its tick off first, so the command has to set it again or no
    // colour would be ticked.
    colours[1]->trigger();
    EXPECT_EQ(ticks(colours), QList<bool>({false, true, false, false, false}));
}

TEST_F(MenuCommands, PositionCopiesThePointerWithOneDecimal)
{
    // Rounding works on the binary value: 1440.25 is stored exactly and the tie goes to the even
    // digit, 1440.2, while 0.05 is stored slightly above itself and becomes 0.1. Zero still shows
    // its decimal, and negative positions keep their sign.
    const struct
    {
        QPointF location;
        const char *x, *y;
    } cases[] = {
        {{123.46, 78.04}, "123.5", "78.0"},
        {{-250.04, 0}, "-250.0", "0.0"},
        {{1440.25, 0.05}, "1440.2", "0.1"},
    };
    for (const auto &c : cases) {
        d().mouseLocation = c.location;
        d().screenshotPosition->trigger();
        EXPECT_EQ(d().xField1->text(), QLatin1String(c.x));
        EXPECT_EQ(d().yField1->text(), QLatin1String(c.y));
    }
}

// With the window closed the tick still moves, but no refresh is left waiting. The delays are in
// milliseconds, so item 2 gives one pending 10000 when the window is open and an empty list when
// it is closed.
TEST_F(MenuCommands, ReloadItemsMoveTheTickAndRefreshWhileTheWindowIsOpen)
{
    const struct
    {
        int item;
        QList<int> pending;
    } cases[] = {
        {0, {}}, // at once
        {1, {5000}},
        {2, {10000}},
    };
    for (const bool open : {true, false}) {
        for (const auto &c : cases) {
            launch();
            if (!open)
                closeMainWindow();
            QAction *item = reloadItems().at(c.item);
            item->trigger(); // toggles itself first, as the menu does
            QList<bool> expected = {false, false, false};
            expected[c.item] = true;
            EXPECT_EQ(ticks(reloadItems()), expected) << c.item;
            EXPECT_EQ(pendingRefreshes(), open ? c.pending : QList<int>()) << c.item;
        }
    }
}

// The question freezes the menu until it is answered; the first button opens the page installed
// with the program (here the build tree's) through the desktop's opener, then the menu is
// restored.
TEST_F(MenuCommands, HelpQuestionsOpenTheirPageOnlyOnTheFirstButton)
{
    const struct
    {
        const char *name;
        void (AppDelegate::*command)(QObject *);
        const char *message;
        const char *heading; // the README's heading the page shows
    } commands[] = {
        {"support", &AppDelegate::supportHelp, "accessHelpSupport", "<h2>Getting help</h2>"},
        {"user guide", &AppDelegate::userguideHelp, "accessHelpuserguide",
         "<h2>Your first shot</h2>"},
    };
    for (const auto &command : commands) {
        // The answer 1000 opens the page and restores the menu, 1001 only restores the menu, and 5
        // does neither, so the menu stays frozen.
        for (const int code : {1000, 1001, 5}) {
            SCOPED_TRACE(testing::Message() << command.name << ' ' << code);
            launch();
            FileUrlHandler handler;
            bool frozenWhenOpened = false;
            // Reads the menu at the moment of opening: the page opens before the menu is restored,
            // an order that the state after the answer could not show.
            handler.whenOpened = [&](const QUrl &) { frozenWhenOpened = menuFrozen(); };
            const FileUrlHandling handling(handler, "open");
            // Taken before the command, because the freeze disables the item; the restore has to
            // bring back this earlier state, not simply enable it.
            const bool preferencesEnabled = d().appPreferences->isEnabled();
            (d().*command.command)(nullptr);
            ASSERT_EQ(dialogs().questions, QStringList({localized(command.message)}));
            EXPECT_TRUE(menuFrozen());
            EXPECT_FALSE(d().appPreferences->isEnabled());
            ASSERT_TRUE(dialogs().answer(code));
            if (code == 1000) {
                ASSERT_EQ(handler.opened.size(), 1);
                const QUrl page = handler.opened.constFirst();
                ASSERT_TRUE(page.isLocalFile()) << page.toString().toStdString();
                QFile file(page.toLocalFile());
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toString().toStdString();
                EXPECT_TRUE(file.readAll().contains(command.heading));
                EXPECT_TRUE(frozenWhenOpened);
                EXPECT_TRUE(d().statusLabel1->isHidden());
            } else {
                EXPECT_TRUE(handler.opened.isEmpty());
            }
            EXPECT_EQ(menuFrozen(), code == 5);
            if (code != 5) {
                EXPECT_EQ(d().appPreferences->isEnabled(), preferencesEnabled);
            }
        }
    }
}

// A page that is not installed, or that nothing could open, is said in red in the status line;
// the menu is restored all the same.
TEST_F(MenuCommands, HelpPageMissingOrNotOpenedIsSaidInRed)
{
    const QTemporaryDir noPages;
    ASSERT_TRUE(noPages.isValid());
    const struct
    {
        const char *name;
        QStringList folders; // none: where the program looks
        const char *slot; // one the handler lacks: nothing opens the page
        QString message;
    } cases[] = {
        {"not installed",
         {noPages.path()},
         "open",
         QStringLiteral("The help page is not installed with PointerShot.")},
        {"nothing opens it",
         {},
         "missing",
         QStringLiteral("No web browser could open the help page.")},
    };
    for (const auto &c : cases) {
        for (const auto command : {&AppDelegate::supportHelp, &AppDelegate::userguideHelp}) {
            SCOPED_TRACE(c.name);
            launch();
            // Set after launch(), since the folders belong to the delegate of that launch. An
            // empty list makes the program look in its usual folders.
            d().helpFolders = c.folders;
            FileUrlHandler handler;
            const FileUrlHandling handling(handler, c.slot);
            (d().*command)(nullptr);
            ASSERT_TRUE(dialogs().answer(1000));
            // In the first row the handler does have its slot, so the empty list shows that no
            // address was handed over for a missing page.
            EXPECT_TRUE(handler.opened.isEmpty());
            EXPECT_FALSE(d().statusLabel1->isHidden());
            EXPECT_EQ(d().statusLabel1->text().toStdString(), c.message.toStdString());
            EXPECT_EQ(d().statusLabel1->palette().color(QPalette::WindowText), QColor(Qt::red));
            EXPECT_FALSE(menuFrozen());
        }
    }
}

// The real question sheet dismissed by its close box or Escape answers as its second button.
TEST_F(MenuCommands, HelpQuestionDismissedWithoutAnAnswerOpensNothing)
{
    const struct
    {
        const char *name;
        std::function<void(QMessageBox *)> dismiss;
    } ways[] = {
        {"close box", [](QMessageBox *question) { question->close(); }},
        {"Escape",
         [](QMessageBox *question) {
             // Sent straight to the box, so the key does not depend on which window has the focus.
             // QMessageBox reacts to Escape only when one of its buttons counts as the escape
             // button.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(question, &escape);
         }},
    };
    for (const auto &way : ways) {
        launch();
        // Takes away the fake dialogs, so supportHelp() puts up a real QMessageBox and returns
        // while it is still open; the test then finds it as a child of the main window.
        d().installedStoreDialogs.reset();
        FileUrlHandler handler;
        const FileUrlHandling handling(handler, "open");
        d().supportHelp(d().helpSupport);
        auto *question = d().window->findChild<QMessageBox *>();
        ASSERT_TRUE(question) << way.name;
        EXPECT_EQ(question->text(), localized("accessHelpSupport"));
        EXPECT_EQ(question->icon(), QMessageBox::Warning);
        EXPECT_TRUE(menuFrozen());
        way.dismiss(question);
        // The answer may arrive through the event loop, so the test waits for the menu to be
        // restored before it looks at the handler.
        EXPECT_TRUE(apptest::processUntil([&] { return !menuFrozen(); })) << way.name;
        EXPECT_TRUE(handler.opened.isEmpty()) << way.name;
    }
}

TEST_F(MenuCommands, QuickTourShowsTheIntroductionWithItsStoredSwitch)
{
    for (const char *stored : {"1", "0"}) {
        launch();
        d().introductionWindow->hide();
        d().introductionWindowOpen = false;
        // A disabled item ignores trigger(), so this has to come before it.
        d().setMenuItemEnabled(d().appQuicktour, true); // as the introduction's close leaves it
        // The switch starts opposite to the stored value: for 1 it begins unticked and must end
        // ticked. Otherwise it could be right without being read from Value02.
        d().noshowButton7->setChecked(QLatin1String(stored) != "1");
        d().saveData2(QLatin1String(stored), QStringLiteral("Value02"));
        d().appQuicktour->trigger();
        EXPECT_TRUE(d().introductionWindow->isVisible());
        EXPECT_TRUE(d().introductionWindowOpen);
        EXPECT_FALSE(d().appQuicktour->isEnabled());
        EXPECT_EQ(d().noshowButton7->isChecked(), QLatin1String(stored) == "1") << stored;
        EXPECT_EQ(d().checkboxArray.value(1), QLatin1String(stored));
    }
}

// The tour disables its item while a dialog is up; the restore keeps it disabled.
TEST_F(MenuCommands, QuickTourDuringADialogKeepsItsItemDisabled)
{
    // Enabled before the save, so the saved state says enabled. A restore that only put saved
    // states back would enable the item again, although the tour is open.
    d().setMenuItemEnabled(d().appQuicktour, true);
    d().saveMenuStatus();
    d().quicktourApp(d().appQuicktour);
    d().loadMenuStatus();
    EXPECT_FALSE(d().appQuicktour->isEnabled());
}

TEST_F(MenuCommands, FocusTakesTheKeyboardFocusFromAField)
{
    // A widget has the focus only in the active window, and activation can arrive late, hence the
    // wait below. Without having the focus first, losing it would prove nothing.
    QApplication::setActiveWindow(d().window);
    d().xField1->setFocus();
    ASSERT_TRUE(apptest::processUntil([&] { return d().xField1->hasFocus(); }));
    d().windowFocus->trigger();
    EXPECT_FALSE(d().xField1->hasFocus());
    // The focus goes to the window itself and not on to the next field.
    EXPECT_EQ(d().window->focusWidget(), d().window);
}

} // namespace
