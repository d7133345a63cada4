// The controller's side of the menu freeze: the 17 frozen menu items in their fixed order.
#include "AppDelegate.h"

#include <QAction>

#include "shell/MenuFreeze.h"

namespace {

// Built from the outlets as they stand at the time of the call, and an unset outlet is passed on
// as null.
QList<QAction *> frozenItems(const AppDelegate &c)
{
    return {c.appPreferences,     c.appQuicktour,   c.appSavesettings, c.appLoadsettings,
            c.appDefaultsettings, c.fileOpen,       c.fileSave,        c.fileSaveAs,
            c.fileExport,         c.filePrintsetup, c.filePrint,       c.helpSupport,
            c.helpUserguide,      c.presetAdd,      c.presetDelete,    c.presetRename,
            c.screenshotTake};
}

// Builds the MenuFreeze at the first call and returns that same object while menuFreeze stays set.
// The item pointers are gathered only once, so the outlets must be connected before any method
// below runs.
MenuFreeze &freezeOf(AppDelegate &c)
{
    if (!c.menuFreeze)
        c.menuFreeze = new MenuFreeze(frozenItems(c), &c);
    return *c.menuFreeze;
}

} // namespace

void AppDelegate::saveMenuStatus()
{
    MenuFreeze &freeze = freezeOf(*this);
    freeze.freeze();
    // Assigned after the freeze, so menuArray matches the new record.
    menuArray = freeze.record();
}

void AppDelegate::loadMenuStatus()
{
    MenuFreeze &freeze = freezeOf(*this);
    freeze.restore();
    menuArray = freeze.record();
}

// Goes through the freeze, not straight to the action, so that the record copied into menuArray
// takes the change into account.
void AppDelegate::setMenuItemEnabled(QAction *item, bool enabled)
{
    MenuFreeze &freeze = freezeOf(*this);
    freeze.setItemEnabled(item, enabled);
    menuArray = freeze.record();
}
