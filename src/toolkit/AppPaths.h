#pragma once

#include <QString>
#include <QUrl>

// The user's base folders, the app folder and the entries in it. Nothing is cached: every call asks
// for the data folder again, so a changed application name or data home shows at once.
namespace toolkit {

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
QString dataHome();
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
QString configHome();

// The user's data folder ($XDG_DATA_HOME when it is an absolute path, else ~/.local/share) plus
// the application name; the empty text when the name cannot be one path component (empty, ".",
// "..", holding "/" or NUL), so no path ever lands outside the app folder.
QString appFolder(const QString &appName);
// The app folder plus one entry name; the empty text when appFolder() is empty.
QString appEntryPath(const QString &appName, const QString &entry);

// The data folder's URL plus the application identifier; empty when there is none.
QUrl applicationDataDirectory(const QString &identifier);

} // namespace toolkit
