// The toolbar items' enabled flags and the reload item's delay.
#include <gtest/gtest.h>

#include "shell/ReloadDelay.h"
#include "shell/ToolbarState.h"

namespace {

TEST(ToolbarState, StartsWithSaveShotDisabled)
{
    // The state is a list of strings in which an item's tag is its index.
    const QStringList state = shell::initialToolbarState();
    ASSERT_EQ(state.size(), 3);
    EXPECT_TRUE(shell::toolbarItemEnabled(state, 0));
    EXPECT_FALSE(shell::toolbarItemEnabled(state, 1));
    EXPECT_TRUE(shell::toolbarItemEnabled(state, 2));
}

// An entry is read by its integer value: only 0 disables.
TEST(ToolbarState, ReadsEntriesAsIntegers)
{
    // Leading spaces are skipped and reading stops at the first character that is not part of an
    // integer: "1abc" gives 1 and "0.9" gives 0. Text without a number counts as 0 and so
    // disables.
    const struct
    {
        const char *entry;
        bool enabled;
    } cases[] = {
        {"1", true},  {"0", false},   {"2", true},  {"-1", true},   {"", false},
        {"x", false}, {"0.9", false}, {" 1", true}, {"1abc", true}, {"00", false},
    };
    for (const auto &c : cases) {
        // The neighbours are both "1", so reading the wrong entry would show up in the cases that
        // expect false.
        const QStringList state = {"1", QLatin1String(c.entry), "1"};
        EXPECT_EQ(shell::toolbarItemEnabled(state, 1), c.enabled) << '"' << c.entry << '"';
    }
}

TEST(ToolbarState, EnablesItemsWithoutAnEntry)
{
    const QStringList state = shell::initialToolbarState();
    // -1 and 3 lie just outside the indexes 0 to 2.
    for (qint64 tag : {-1, 3, 100})
        EXPECT_TRUE(shell::toolbarItemEnabled(state, tag)) << tag;
    EXPECT_TRUE(shell::toolbarItemEnabled({}, 1));
}

TEST(ReloadDelay, FollowsTheTickedReloadItem)
{
    using shell::ReloadDelay;
    // The 10-second item is not passed in, so it is what remains when both flags are false. If
    // both are true, the immediate reload wins.
    const struct
    {
        bool now, five;
        ReloadDelay delay;
    } cases[] = {
        {true, false, ReloadDelay::Now},
        {false, true, ReloadDelay::FiveSeconds},
        {false, false, ReloadDelay::TenSeconds}, // the 10-second item, or none ticked
        {true, true, ReloadDelay::Now},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shell::reloadDelay(c.now, c.five), c.delay) << c.now << c.five;
    EXPECT_EQ(shell::milliseconds(ReloadDelay::Now), 0);
    EXPECT_EQ(shell::milliseconds(ReloadDelay::FiveSeconds), 5000);
    EXPECT_EQ(shell::milliseconds(ReloadDelay::TenSeconds), 10000);
}

} // namespace
