#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// General file operations beyond the app folder. None reports an error to its caller (a caller
// learns the outcome by looking again); none overwrites an item that is already there. Paths are
// texts, and the empty path names nothing.
namespace toolkit {

// The components of a path: a leading "/" is one component, empty pieces and a trailing "/" are
// dropped ("/a/b/" gives "/", "a", "b").
QStringList pathComponents(const QString &path);
// The name's extension without the dot: the part after the last ".", unless that dot starts the
// name (".profile" has none) or ends it. Letter case is kept.
QString pathExtension(const QString &name);

QString getExtension(const QString &path);
// The last path component; "" for the empty path.
QString getfilename(const QString &path);
// The last path component without its extension.
QString getfilenameonly(const QString &path);
// The path without its last component ("/a" for "/a/b", "/" for "/a", "" for "a").
QString getitsDirectory(const QString &path);
// Whether the folder is one that the desktop shows and runs as a single program: an AppDir,
// a folder holding an executable AppRun (a link to one counts too).
bool isFilePackage(const QString &path);
// True for an existing folder; a file package counts only with the flag.
bool isPathDirectory(const QString &path, bool countPackages);
bool validateUnique(const QString &text, const QStringList &list);
// The file's type name ("image/png") from its name and contents; nothing when nothing is there.
std::optional<QString> getfiletype1(const QString &path);
// The type's description ("PNG image"); "" when nothing is there.
QString getfiletype2(const QString &path);
// A backslash before every space.
QString convertShell(const QString &text);
// The text quoted for a shell: in single quotes, each "'" inside written "'\''".
QString convertShellString(const QString &text);

// Copies an item (a folder with all it holds; links as links) into the folder under its own
// name, when nothing of that name is there.
void copyfile1(const QString &source, const QString &folder);
// Copies an item to the target path, when nothing is there.
void copyfile2(const QString &source, const QString &target);
// Moves an item into the folder when nothing of its name is there. The source is removed only
// after the whole copy has succeeded; a failed copy leaves the source and removes its remains.
void movefile(const QString &source, const QString &folder);
// Moves the item to the new path, never replacing what is there, and logs the outcome.
void renameFiles(const QString &oldPath, const QString &newPath);
// Moves the item to the desktop's trash.
void fileTrash(const QString &path);
// Removes every entry of the folder, then the folder itself.
void deleteAllFiles(const QString &folder);
// The entries of the folder, hidden ones included; 0 when it cannot be read.
qint64 countFiles(const QString &folder);
// The full paths of the entries whose name does not start with "."; nothing when the folder has
// no entry or cannot be read (an empty list when it holds hidden entries only).
std::optional<QStringList> getFileContents(const QString &folder);
// The file's text; nothing for the empty path, an unreadable file or one that is not UTF-8.
std::optional<QString> readText(const QString &path);
// The file's text cut at every line-break character ("\r\n" gives an empty line between).
std::optional<QStringList> readTextlines(const QString &path);
// The name of the volume holding the path; nothing when there is none.
std::optional<QString> getVolumeName(const QString &path);
// One entry per mounted volume: the components of its mount point.
QList<QStringList> getVolumeNames();
qint64 getFilesize(const QString &path);
// The size text's whole number in decimal units with one decimal: unit 0 "KB", 1 "MB", else "GB".
QString translateSize(const QString &sizeText, qint64 unit);
std::optional<QDateTime> getCreateDate(const QString &path);
std::optional<QDateTime> getModifyDate(const QString &path);
// The first free path of base.ext, base1.ext, base2.ext, ... in the folder; "" (logged) when
// the base name or the extension holds "/" or NUL and would name something elsewhere.
QString makeUniqueName(const QString &folder, const QString &base, const QString &extension);
// The same with base000.ext, base001.ext, ... (four digits from 1000 on).
QString makeUniqueName2(const QString &folder, const QString &base, const QString &extension);

} // namespace toolkit
