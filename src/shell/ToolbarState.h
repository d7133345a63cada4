#pragma once

#include <QStringList>

// The enabled flags of the main window's three toolbar items, by tag: 0 preferences, 1 save
// shot, 2 reload.
namespace shell {

// Preferences and reload enabled, save shot disabled until the settings are complete.
QStringList initialToolbarState();

// An entry that reads as the integer 0 disables its item; any other value enables it. A tag
// with no entry enables its item (only the three tagged items exist).
bool toolbarItemEnabled(const QStringList &state, qint64 tag);

} // namespace shell
