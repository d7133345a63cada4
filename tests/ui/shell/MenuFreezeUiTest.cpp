// The controller's menu freeze on the real main menu: which items take part, the order of the
// remembered states, and the items it must leave alone.
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QAction>

#include <gtest/gtest.h>

using apptest::LaunchedApp;

namespace {

TEST(ControllerMenuFreeze, RecordsTheSeventeenItemsInOrderAndLeavesTheRestAlone)
{
    testsupport::freshDataHome();
    LaunchedApp app;
    ASSERT_TRUE(app.errors.isEmpty()) << app.errors.join(QLatin1Char('\n')).toStdString();
    AppDelegate &c = app.delegate;
    // The order matters: menuArray is compared with the pattern position by position, so an item
    // that joins the freeze needs its place here and the count of 17 below has to follow.
    const QList<QAction *> frozen
        = {c.appPreferences,     c.appQuicktour,   c.appSavesettings, c.appLoadsettings,
           c.appDefaultsettings, c.fileOpen,       c.fileSave,        c.fileSaveAs,
           c.fileExport,         c.filePrintsetup, c.filePrint,       c.helpSupport,
           c.helpUserguide,      c.presetAdd,      c.presetDelete,    c.presetRename,
           c.screenshotTake};
    // Both states are needed: a freeze that reached too far would disable an enabled item, and a
    // restore that did so could enable a disabled one.
    const struct
    {
        QAction *item;
        bool enabled;
    } outside[] = {
        {c.markerShow, true},
        {c.markerHide, false},
        {c.screenshotReload0, true},
        {c.screenshotReload2, false},
        {c.screenshotPosition, true},
        {c.windowShow, false},
        {c.fileNew, true},
        {c.fileClose, false},
        {c.preferencesToolbar, true},
    };

    // A pattern that tells any two neighbours apart.
    QStringList pattern;
    for (qsizetype i = 0; i < frozen.size(); ++i) {
        // The states run on, off, on, on, off, on, and so forth, so six of the seventeen items
        // start disabled.
        const bool on = i % 3 != 1;
        frozen.at(i)->setEnabled(on);
        pattern << (on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (const auto &o : outside) {
        ASSERT_TRUE(o.item);
        o.item->setEnabled(o.enabled);
    }
    const auto expectOutsideKept = [&] {
        for (const auto &o : outside)
            EXPECT_EQ(o.item->isEnabled(), o.enabled) << o.item->objectName().toStdString();
    };

    c.saveMenuStatus();
    // The states must be read before the items are disabled; read afterwards, every entry would be
    // "0".
    EXPECT_EQ(c.menuArray, pattern);
    EXPECT_EQ(app.frozenItemStates(), QList<bool>(17, false));
    expectOutsideKept();

    // The second round shows that a restore does not use up the remembered states: the same list
    // gives the same result again.
    for (int restore = 0; restore < 2; ++restore) {
        SCOPED_TRACE(restore);
        c.loadMenuStatus();
        for (qsizetype i = 0; i < frozen.size(); ++i)
            EXPECT_EQ(frozen.at(i)->isEnabled(), pattern.at(i) == QLatin1String("1")) << i;
        EXPECT_EQ(c.menuArray, pattern);
        expectOutsideKept();
    }
}

} // namespace
