// The localized titles, texts and tool tips of the start-up.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "LaunchedApp.h"
#include "MenuTitleTable.h"
#include "shell/Localized.h"
#include "shell/TitleRows.h"

namespace {

using shell::TextProperty;
using shell::TextRow;

// What a row's target shows in the row's property.
QString shownText(const TextRow &row)
{
    QObject *target = row.target;
    switch (row.property) {
    case TextProperty::Title:
        // The order of the casts matters. Menus, buttons and group boxes are widgets too, so the
        // window title at the end would accept them and read the wrong property. They have to be
        // tried first.
        if (auto *menu = qobject_cast<QMenu *>(target))
            return menu->title();
        if (auto *action = qobject_cast<QAction *>(target))
            return action->text();
        if (auto *button = qobject_cast<QAbstractButton *>(target))
            return button->text();
        if (auto *box = qobject_cast<QGroupBox *>(target))
            return box->title();
        // What is left here is a window. A Title row whose target is none of the kinds above must
        // at least be a widget, since the result of this cast is used directly.
        return qobject_cast<QWidget *>(target)->windowTitle();
    case TextProperty::Text:
        return qobject_cast<QLabel *>(target)->text();
    case TextProperty::Label:
        // A tab has no object of its own: the row names the tab widget and picks the tab by its
        // index.
        if (auto *tabs = qobject_cast<QTabWidget *>(target))
            return tabs->tabText(row.tabIndex);
        return qobject_cast<QAction *>(target)->text();
    case TextProperty::ToolTip:
        return qobject_cast<QWidget *>(target)->toolTip();
    }
    // Each of the four properties returns inside the switch, so this serves only a value outside
    // them.
    return QString();
}

// Takes the place of the text lookup in applyTextRows. When each target shows its own key, a row
// that points at the wrong widget or property is found without depending on any language.
QString sameAsKey(const QString &key)
{
    return key;
}

// An empty fixture: the launched delegate comes from LaunchedTest through d(), and the name groups
// the tests of the titles.
class Titles : public apptest::LaunchedTest
{
};

// The menu table names every menu and item once, in the order of the key table.
TEST_F(Titles, MenuRowsFollowTheKeyTable)
{
    const QList<TextRow> rows = shell::menuTitleRows(d());
    const auto table = shelltest::menuTitleTable();
    ASSERT_EQ(rows.size(), 88);
    // Both size checks are fatal because the loop uses one index for the rows and for the table.
    ASSERT_EQ(qsizetype(table.size()), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i].target) << i;
        EXPECT_EQ(rows[i].target->objectName(), QLatin1String(table[i].outlet)) << i;
        EXPECT_EQ(rows[i].key, QLatin1String(table[i].key)) << i;
        const QString outlet = rows[i].target->objectName();
        // These three items have the app name in their text. Without the flag their "%1" would
        // stay visible, which the launch test below checks as well.
        EXPECT_EQ(rows[i].takesAppName,
                  outlet == "appAbout" || outlet == "appHideapp" || outlet == "appQuit")
            << outlet.toStdString();
    }
}

// Without texts for the keys every target shows its own key, in the property of its row.
TEST_F(Titles, EveryTargetShowsItsKeyWithoutTexts)
{
    const struct
    {
        QList<TextRow> rows;
        qsizetype count;
    } tables[] = {
        {shell::menuTitleRows(d()), 88},
        {shell::controlTextRows(d()), 65},
        {shell::toolTipRows(d()), 4},
    };
    for (const auto &table : tables) {
        EXPECT_EQ(table.rows.size(), table.count);
        // The whole table is applied before the first row is read back. If two rows wrote the same
        // property of one target, the earlier row would then show the later key and fail.
        shell::applyTextRows(table.rows, sameAsKey, d().appName);
        for (const TextRow &row : table.rows) {
            ASSERT_TRUE(row.target) << row.key.toStdString();
            EXPECT_EQ(shownText(row), row.key) << row.key.toStdString();
        }
    }
    // This item takes the app name, yet it shows the bare key, because the key has no "%1" to put
    // the name in.
    EXPECT_EQ(d().appAbout->text(), QStringLiteral("makeMenuAppAbout"));
}

// A sample of each table after the launch, with the English texts.
TEST_F(Titles, LaunchSetsTheTextsOfTheirKeys)
{
    const QString name = d().appName;
    // The app menu is looked up by its object name below the main window, so the result has to be
    // checked before title() is called on it.
    auto *appMenu = d().window->findChild<QMenu *>(QStringLiteral("appMenu"));
    ASSERT_TRUE(appMenu);
    const struct
    {
        QString shown;
        QString expected;
    } cases[] = {
        {d().appAbout->text(), localized("makeMenuAppAbout").arg(name)},
        {d().appHideapp->text(), localized("makeMenuAppHide").arg(name)},
        {d().appQuit->text(), localized("makeMenuAppQuit").arg(name)},
        {appMenu->title(), QStringLiteral("PointerShot")}, // the platform's, not a key's
        {d().fileMenu->title(), localized("makeMenuFile")},
        {d().markerColors->title(), localized("makeMenuMarkerMarkercolors")},
        {d().screenshotReload2->text(), localized("makeMenuScreenshotReload10secs")},
        {d().editSpellcheckgrammar->text(), localized("makeMenuEditSpellCheckgram")},
        {d().generalCheckbox01p->text(), localized("controlPreferencesGeneral1")},
        {d().generalCheckbox10p->text(), localized("controlPreferencesGeneral10")},
        {d().tabView1p->tabText(0), localized("controlPreferencesTabName0")},
        {d().tabView1p->tabText(1), localized("controlPreferencesTabName1")},
        {d().cursorBox1p->title(), localized("controlPreferencesExportCursorTitle")},
        {d().somechangesLabel1->text(), localized("controlPreferencesSomeLabel")},
        {d().introductionWindow->windowTitle(), localized("controlIntroductionWindow")},
        {d().saveshotToolbar->text(), localized("controlToolbarSaveshot")},
        {d().delayButton1->text(), localized("controlMainDelayButton")},
        {d().abortLabel4->text(), localized("controlDelayAbortlabel4")},
        {d().pointField1a->toolTip(), localized("tooltipMainpointField1a")},
        {d().sizeField1b->toolTip(), localized("tooltipMainsizeField1b")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.expected.toStdString();
    // The rows above would also agree if the localized format had lost its "%1", since both sides
    // would then lack the name. Here the name itself has to be in the text.
    for (QAction *item : {d().appAbout, d().appHideapp, d().appQuit}) {
        EXPECT_TRUE(item->text().contains(name)) << item->text().toStdString();
        EXPECT_FALSE(item->text().contains(QLatin1String("%1")));
    }
}

// Texts show as they stand: an "&" is no mnemonic, a tag no markup; a format without its
// placeholder stays as it is and one with two takes the name twice.
TEST_F(Titles, TextsShowAsTheyStand)
{
    QLabel label;
    QPushButton button;
    QAction action(nullptr);
    QAction about(nullptr);
    QAction hide(nullptr);
    // The fourth value is the tab index, -1 for a target without tabs, and the fifth says whether
    // the text takes the app name.
    const QList<TextRow> rows = {
        {&label, "label", TextProperty::Text},
        {&button, "button", TextProperty::Title},
        {&action, "action", TextProperty::Title},
        {&about, "about", TextProperty::Title, -1, true},
        {&hide, "hide", TextProperty::Title, -1, true},
    };
    // One text for each special case, picked by key. The last return serves "hide", whose format
    // holds the placeholder twice.
    const auto texts = [](const QString &key) -> QString {
        if (key == "label")
            return "<b>Bold</b>";
        if (key == "button")
            return "&Go";
        if (key == "action")
            return "Save & Quit";
        if (key == "about")
            return "About";
        return "Hide %1, then %1";
    };
    // "Qzx" occurs in none of the texts above, so wherever it shows up it was put in for "%1".
    shell::applyTextRows(rows, texts, QStringLiteral("Qzx"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), QStringLiteral("<b>Bold</b>"));
    // A button makes a shortcut from a single "&" in its text, so "&Go" set as it is would give
    // Alt+G. An empty shortcut shows that the "&" was not taken as a mnemonic.
    EXPECT_TRUE(button.shortcut().isEmpty());
    // With no icon text of its own, a QAction derives one from its text and strips the mnemonic
    // marks. A raw "Save & Quit" would lose its "&" here, while one escaped as "&&" comes back as
    // a single "&".
    EXPECT_EQ(action.iconText(), QStringLiteral("Save & Quit"));
    EXPECT_EQ(about.text(), QStringLiteral("About"));
    EXPECT_EQ(hide.text(), QStringLiteral("Hide Qzx, then Qzx"));
}

// A target the interface left unconnected is skipped; the rows after it are still set.
TEST_F(Titles, SkipsAnUnconnectedTarget)
{
    QLabel after;
    // The row without a target stands first, so the text of the second row proves that the loop
    // went on.
    const QList<TextRow> rows = {
        {nullptr, "missing", TextProperty::Title},
        {&after, "after", TextProperty::Text},
    };
    shell::applyTextRows(rows, sameAsKey, d().appName);
    EXPECT_EQ(after.text(), QStringLiteral("after"));
}

} // namespace
