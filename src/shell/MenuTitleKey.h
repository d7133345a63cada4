#pragma once

#include <QString>
#include <QStringView>

namespace shell {

// The localization key of a menu's or menu item's title, from its outlet name: "makeMenu" and
// the name with its first letter raised, a menu's name without its ending "Menu" ("fileMenu"
// gives "makeMenuFile", "fileNew" "makeMenuFileNew"). The items of the Find, Spelling,
// Substitutions, Transformations, Speech and marker colour sub-menus, the Hide item and the
// three reload items have keys of their own, which this knows too.
QString menuTitleKey(const QString &outletName);

} // namespace shell
