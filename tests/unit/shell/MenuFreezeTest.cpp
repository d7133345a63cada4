/*
 * Exercises the freezing of a list of menu actions: a freeze disables them all and records their
 * states as "1" or "0", and a restore puts the recorded states back. The fixture creates the
 * actions and hands plain pointers to them to the freeze; the tests set states, freeze, change
 * items and compare what comes back. Freezes nest, so only the restore that matches the first
 * freeze enables anything again.
 */
#include "shell/MenuFreeze.h"

#include <QAction>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr int itemCount = 17;
constexpr int presetDelete = 14, presetRename = 15, screenshotTake = 16, appQuicktour = 1;

class Freeze : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < itemCount; ++i) {
            owned.push_back(std::make_unique<QAction>());
            items << owned.back().get();
        }
        outside.setEnabled(true);
        freeze = std::make_unique<MenuFreeze>(items);
    }
    void setStates(const QList<bool> &enabled)
    {
        for (int i = 0; i < itemCount; ++i)
            items[i]->setEnabled(enabled[i]);
    }
    QList<bool> states() const
    {
        QList<bool> enabled;
        for (QAction *item : items)
            enabled << item->isEnabled();
        return enabled;
    }
    static QList<bool> typicalStates()
    {
        QList<bool> enabled(itemCount, true);
        enabled[presetDelete] = enabled[presetRename] = enabled[screenshotTake] = false;
        return enabled;
    }

    // Members are destroyed in reverse order, so the freeze goes before the actions it was given
    // pointers to. This vector owns the actions, and the list below only points to them.
    std::vector<std::unique_ptr<QAction>> owned;
    QList<QAction *> items;
    QAction outside;
    std::unique_ptr<MenuFreeze> freeze;
};

TEST_F(Freeze, RestoreGivesBackTheStatesOfTheFreeze)
{
    setStates(typicalStates());
    freeze->freeze();
    EXPECT_EQ(states(), QList<bool>(itemCount, false));
    QStringList record(itemCount, QStringLiteral("1"));
    record[presetDelete] = record[presetRename] = record[screenshotTake] = QStringLiteral("0");
    EXPECT_EQ(freeze->record(), record);
    EXPECT_TRUE(outside.isEnabled());

    freeze->restore();
    EXPECT_EQ(states(), typicalStates());
    EXPECT_FALSE(freeze->isFrozen());
}

TEST_F(Freeze, ChangesWhileFrozenGoIntoTheRecord)
{
    setStates(typicalStates());
    items[appQuicktour]->setEnabled(false);
    freeze->freeze();

    // The action is enabled directly, not through the freeze, which must still notice it, disable
    // the item again and keep the new state for the restore.
    items[appQuicktour]->setEnabled(true); // the introduction window closed meanwhile
    EXPECT_FALSE(items[appQuicktour]->isEnabled());
    freeze->setItemEnabled(items[presetDelete], true); // a preset was added meanwhile
    EXPECT_FALSE(items[presetDelete]->isEnabled());
    freeze->setItemEnabled(items[0], false);
    freeze->setItemEnabled(&outside, false); // not frozen: set at once
    EXPECT_FALSE(outside.isEnabled());

    freeze->restore();
    EXPECT_TRUE(items[appQuicktour]->isEnabled());
    EXPECT_TRUE(items[presetDelete]->isEnabled());
    EXPECT_FALSE(items[0]->isEnabled());

    freeze->setItemEnabled(items[0], true); // not frozen any more
    EXPECT_TRUE(items[0]->isEnabled());
}

TEST_F(Freeze, NestedFreezesRestoreAtTheOutermostEnd)
{
    setStates(typicalStates());
    freeze->freeze(); // a settings message
    freeze->freeze(); // the preferences sheet, opened from the toolbar meanwhile
    EXPECT_EQ(freeze->freezeDepth(), 2);

    freeze->restore(); // the sheet closes while the message still shows
    EXPECT_EQ(states(), QList<bool>(itemCount, false));
    EXPECT_TRUE(freeze->isFrozen());

    // The second freeze found every item disabled already. Had it recorded that, this restore
    // would leave all 17 items off.
    freeze->restore(); // the message hides
    EXPECT_EQ(states(), typicalStates());
}

TEST_F(Freeze, ASecondRestoreGivesTheSameStates)
{
    setStates(typicalStates());
    freeze->freeze();
    freeze->restore();
    // The record outlives the restore, so the next one enables this item again, and the depth
    // stays at 0 instead of going negative.
    items[3]->setEnabled(false);
    freeze->restore();
    EXPECT_EQ(states(), typicalStates());
    EXPECT_EQ(freeze->freezeDepth(), 0);
}

TEST_F(Freeze, ARestoreBeforeAnyFreezeChangesNothing)
{
    QList<bool> enabled(itemCount, false);
    enabled[2] = true;
    setStates(enabled);
    freeze->restore();
    EXPECT_EQ(states(), enabled);
    EXPECT_TRUE(freeze->record().isEmpty());
}

TEST_F(Freeze, ItemsOutsideTheListAndDeletedItems)
{
    setStates(QList<bool>(itemCount, true));
    freeze->freeze();
    outside.setEnabled(false);
    // The pointer in the item list dangles from here on, so the checks below use a neighbour that
    // still exists and not states(), which would read every item.
    owned[5].reset(); // an item the interface dropped
    freeze->restore();
    EXPECT_FALSE(outside.isEnabled());
    EXPECT_EQ(freeze->record().size(), itemCount);
    EXPECT_TRUE(owned[4]->isEnabled());
}

} // namespace
