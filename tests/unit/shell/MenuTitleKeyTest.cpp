// Every menu and menu item outlet with the key of its title, in the order the titles are set.
#include <gtest/gtest.h>

#include "MenuTitleTable.h"
#include "shell/MenuTitleKey.h"

namespace {

using shelltest::KeyCase;
using shelltest::menuTitleTable;

TEST(MenuTitleKey, GivesEveryOutletItsKey)
{
    for (const KeyCase &c : menuTitleTable())
        EXPECT_EQ(shell::menuTitleKey(QLatin1String(c.outlet)), QLatin1String(c.key)) << c.outlet;
}

// The keys that the rule alone would get wrong: a menu keeps no "Menu", the sub-menu items and
// the reload items have keys of their own.
TEST(MenuTitleKey, KnowsTheKeysOutsideTheRule)
{
    const KeyCase cases[] = {
        {"fileMenu", "makeMenuFile"},
        {"screenshotReload2", "makeMenuScreenshotReload10secs"},
        {"editSpellcheckgrammar", "makeMenuEditSpellCheckgram"},
        {"editSubstsmartquotes", "makeMenuSubstSmartquo"},
        {"markerColors", "makeMenuMarkerMarkercolors"},
        {"appHideapp", "makeMenuAppHide"},
        // Near misses of the exceptions follow the rule.
        {"editSubstitute", "makeMenuEditSubstitute"},
        {"markerColor", "makeMenuMarkerColor"},
        {"appHide", "makeMenuAppHide"},
        {"", ""},
        {"Menu", ""},
    };
    for (const KeyCase &c : cases)
        EXPECT_EQ(shell::menuTitleKey(QLatin1String(c.outlet)), QLatin1String(c.key))
            << '"' << c.outlet << '"';
}

} // namespace
