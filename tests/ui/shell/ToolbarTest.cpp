// The toolbar items' states and their three actions.
#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include "LaunchedApp.h"

namespace {

class Toolbar : public apptest::LaunchedTest
{
protected:
    QList<bool> itemStates()
    {
        return {d().preferencesToolbar->isEnabled(), d().saveshotToolbar->isEnabled(),
                d().reloadToolbar->isEnabled()};
    }
};

TEST_F(Toolbar, OnlySaveShotIsDisabledAfterLaunch)
{
    EXPECT_EQ(d().toolbarItemState, QStringList({"1", "0", "1"}));
    EXPECT_EQ(itemStates(), QList<bool>({true, false, true}));
}

// The settings check sets entry 1; the items follow at once.
TEST_F(Toolbar, SaveShotFollowsTheSettingsCheck)
{
    d().editToolItem(1, QStringLiteral("1"));
    EXPECT_EQ(itemStates(), QList<bool>({true, true, true}));
    d().editToolItem(1, QStringLiteral("0"));
    EXPECT_EQ(itemStates(), QList<bool>({true, false, true}));

    // An index without an entry changes nothing.
    for (qint64 index : {-1, 3, 40})
        d().editToolItem(index, QStringLiteral("0"));
    EXPECT_EQ(d().toolbarItemState, QStringList({"1", "0", "1"}));
    EXPECT_EQ(itemStates(), QList<bool>({true, false, true}));
}

TEST_F(Toolbar, ValidationAnswersFromTheEntryOfTheTag)
{
    d().toolbarItemState = {"0", "1", "0"};
    EXPECT_FALSE(d().validateToolbarItem(d().preferencesToolbar));
    EXPECT_TRUE(d().validateToolbarItem(d().saveshotToolbar));
    EXPECT_FALSE(d().validateToolbarItem(d().reloadToolbar));
    QAction untagged(nullptr);
    EXPECT_TRUE(d().validateToolbarItem(&untagged));
    untagged.setProperty("tag", 7);
    EXPECT_TRUE(d().validateToolbarItem(&untagged));
}

// The reload item refreshes at once or schedules one refresh, by the ticked reload item.
TEST_F(Toolbar, ReloadFollowsTheTickedReloadItem)
{
    const struct
    {
        bool now, five, ten;
        QList<int> pending;
    } cases[] = {
        {true, false, false, {}},
        {false, true, false, {5000}},
        {false, false, true, {10000}},
        {false, false, false, {10000}}, // no reload item ticked
    };
    for (const auto &c : cases) {
        launch();
        d().screenshotReload0->setChecked(c.now);
        d().screenshotReload1->setChecked(c.five);
        d().screenshotReload2->setChecked(c.ten);
        d().reloadToolbar->trigger();
        EXPECT_EQ(pendingRefreshes(), c.pending) << c.now << c.five << c.ten;
    }
}

// Pending refreshes are neither merged nor cancelled; each runs once by itself. None of the
// toolbar's actions asks whether the main window is open.
TEST_F(Toolbar, EachReloadClickSchedulesItsOwnRefresh)
{
    d().isWindowOpen = false;
    d().nonReloadAll();
    d().screenshotReload2->setChecked(true);
    for (int click = 0; click < 3; ++click)
        d().toolReloadClicked(d().reloadToolbar);
    EXPECT_EQ(pendingRefreshes(), QList<int>({10000, 10000, 10000}));

    auto *first = d().findChild<QTimer *>(QStringLiteral("previewRefresh"));
    ASSERT_TRUE(first);
    first->setInterval(0);
    first->start();
    ASSERT_TRUE(apptest::processUntil([&] { return pendingRefreshes().size() == 2; }));
    EXPECT_EQ(pendingRefreshes(), QList<int>({10000, 10000}));
}

TEST_F(Toolbar, PreferencesItemOpensTheSheetEvenWithTheMainWindowClosed)
{
    closeMainWindow();
    ASSERT_FALSE(d().isWindowOpen);
    d().preferencesToolbar->trigger();
    EXPECT_TRUE(d().isPreferencesOpen);
    EXPECT_TRUE(menuFrozen());
}

} // namespace
