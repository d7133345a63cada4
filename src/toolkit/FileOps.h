#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Small file-system operations. No operation reports an error; a caller learns the outcome by
// testing fileExists() again. The empty path counts as absent.
namespace toolkit {

// True when the path is not empty and a file or folder is there (a link counts by its target).
bool fileExists(const QString &path);
// Creates the folder with every missing parent when nothing at all is at the path.
void createFolder(const QString &path);
// Removes what is at the path when fileExists() holds: a folder with all its contents. Links
// are removed as links and never followed, so nothing outside the given folder is touched; a
// link given as the path is itself removed, not its target.
void fileDelete(const QString &path);
// The last path component ("Settings" for ".../Settings/"); "/" for the root; "" for "".
QString getlastpath(const QString &path);
// A file URL of the path (made absolute), with a trailing "/" when marked as a folder; an empty
// URL for the empty path.
QUrl convertpathURL(const QString &path, bool isFolder);
// The bookmark of a file URL's folder; empty when it cannot be made.
QByteArray convertURLtoBookmark(const QUrl &url);
// The URL a bookmark resolves to (a folder URL for a folder); empty when it does not resolve.
QUrl convertBookmarktoURL(const QByteArray &bookmark);

} // namespace toolkit
