/*
 * Gives the toolkit its path, file and folder helpers: taking paths apart, copying, moving and
 * deleting, reading UTF-8 text, and reporting sizes, dates, types and volumes. Path questions are
 * answered from the text alone, while the others look at the file system on each call and keep
 * nothing in between. Copies and copy-based moves share one routine that refuses an occupied
 * target and cleans up after a failure. Many operations return no status, so a caller that needs
 * the outcome must check the file system afterwards.
 */
#include "toolkit/FileHelpers.h"

#include "platform/Log.h"
#include "toolkit/FileOps.h"
#include "toolkit/NumberTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStorageInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

namespace toolkit {

namespace {

// The folder and a name with one separator between them.
QString joinPath(const QString &folder, const QString &name)
{
    // An empty folder leaves the bare name, a relative path; a folder of "/" gets no second slash.
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

// Something is at the path, a dangling link included.
bool anythingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Uses the same name encoding as QFile, so both libraries address the same file.
std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The entries of a folder by name, hidden ones included; empty when it cannot be read.
QStringList folderListing(const QString &folder)
{
    // QDir reads an empty path as the current directory; without this check deleteAllFiles would
    // clear the working directory for an empty argument.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Copies an item that must not exist at the target yet: folders with all they hold, links as
// links. On failure the part already copied is removed again, so nothing half-made stays.
bool copyItem(const QString &source, const QString &target)
{
    // Refusing an occupied target is what makes the cleanup below correct: whatever is at the
    // target after a failure came from this copy. It also keeps a folder from being merged into an
    // existing one.
    if (source.isEmpty() || target.isEmpty() || !anythingAt(source) || anythingAt(target))
        return false;
    std::error_code error;
    std::filesystem::copy(nativePath(source), nativePath(target),
                          std::filesystem::copy_options::recursive
                              | std::filesystem::copy_options::copy_symlinks,
                          error);
    if (error) {
        fileDelete(target);
        return false;
    }
    return true;
}

// Covers LF, VT, FF and CR as well as NEL and the Unicode line and paragraph separators.
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// A slash would move the candidate into another folder, and a NUL would end the path early in
// system calls.
bool fitsOneComponent(const QString &part)
{
    return !part.contains(QLatin1Char('/')) && !part.contains(QChar(0));
}

// The numbered candidates of the unique-name searches: number(n) is the text after the base.
template<typename Number>
QString firstFreePath(const QString &folder, const QString &base, const QString &extension,
                      Number number)
{
    if (!fitsOneComponent(base) || !fitsOneComponent(extension)) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("makeUniqueName: the name \"%1.%2\" holds a path "
                              "separator or NUL")
                   .arg(base, extension);
        return {};
    }
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    // Counts up until a candidate is free. The path is only returned as text; no file is created
    // to hold it.
    for (qint64 n = 0;; ++n) {
        const QString candidate = joinPath(folder, base + number(n) + suffix);
        if (!fileExists(candidate))
            return candidate;
    }
}

} // namespace

// A leading slash becomes a component of its own and repeated or trailing slashes vanish:
// "/usr//lib/" gives "/", "usr", "lib". An empty path gives an empty list.
QStringList pathComponents(const QString &path)
{
    QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (path.startsWith(QLatin1Char('/')))
        components.prepend(QStringLiteral("/"));
    return components;
}

QString pathExtension(const QString &name)
{
    // A dot at the start marks a hidden name and a dot at the end has nothing after it, so
    // ".bashrc" and "notes." have no extension; "a.tar.gz" has "gz".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1);
}

QString getExtension(const QString &path)
{
    // Only the last component is examined, so the dot in "/v1.2/readme" does not count.
    return pathExtension(getfilename(path));
}

QString getfilename(const QString &path)
{
    const QStringList components = pathComponents(path);
    return components.isEmpty() ? QString() : components.last();
}

QString getfilenameonly(const QString &path)
{
    const QString name = getfilename(path);
    const QString extension = pathExtension(name);
    // Removes the extension and its dot: "a.tar.gz" has 8 characters, less 2 and 1 leaves "a.tar".
    // A name without an extension is returned whole, including a trailing dot.
    return extension.isEmpty() ? name : name.left(name.size() - extension.size() - 1);
}

// Works on the text, without looking at the disk: "/usr/lib/" gives "/usr", "/usr" gives "/", and
// a bare "usr" gives an empty text. Runs of slashes before the last name are dropped too, so
// "a//b" gives "a".
QString getitsDirectory(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    if (trimmed == QLatin1String("/"))
        return trimmed;
    QString folder = trimmed.left(slash);
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

// A package is a folder with an executable file AppRun directly inside it, the layout of an
// unpacked AppImage.
bool isFilePackage(const QString &path)
{
    const QFileInfo launcher(path + QStringLiteral("/AppRun"));
    return QFileInfo(path).isDir() && launcher.isFile() && launcher.isExecutable();
}

bool isPathDirectory(const QString &path, bool countPackages)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    return countPackages || !isFilePackage(path);
}

bool validateUnique(const QString &text, const QStringList &list)
{
    return !list.contains(text);
}

std::optional<QString> getfiletype1(const QString &path)
{
    if (!fileExists(path))
        return {};
    return QMimeDatabase().mimeTypeForFile(path).name();
}

// Gives the readable description of the type rather than its MIME name, and an empty text, not an
// empty optional, for a missing file.
QString getfiletype2(const QString &path)
{
    if (!fileExists(path))
        return {};
    return QMimeDatabase().mimeTypeForFile(path).comment();
}

// Changes spaces only; convertShellString quotes a whole text instead.
QString convertShell(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char(' '), QLatin1String("\\ "));
}

QString convertShellString(const QString &text)
{
    QString quoted = text;
    // Nothing can be escaped inside single quotes, so each one closes the quoting, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// A refused or failed copy is silent here, since the result of copyItem is not passed on.
void copyfile1(const QString &source, const QString &folder)
{
    const QString name = getfilename(source);
    if (name.isEmpty() || folder.isEmpty())
        return;
    copyItem(source, joinPath(folder, name));
}

void copyfile2(const QString &source, const QString &target)
{
    copyItem(source, target);
}

void movefile(const QString &source, const QString &folder)
{
    const QString name = getfilename(source);
    if (name.isEmpty() || folder.isEmpty())
        return;
    // The source is deleted only after a complete copy, so a failed move leaves it in place.
    if (copyItem(source, joinPath(folder, name)))
        fileDelete(source);
}

void renameFiles(const QString &oldPath, const QString &newPath)
{
    // RENAME_NOREPLACE makes an existing target an error, where a plain rename would silently
    // replace it. Empty paths are reported as not found without reaching the system call.
    std::error_code error;
    if (oldPath.isEmpty() || newPath.isEmpty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    } else if (::renameat2(AT_FDCWD, QFile::encodeName(oldPath).constData(), AT_FDCWD,
                           QFile::encodeName(newPath).constData(), RENAME_NOREPLACE)
               != 0) {
        error = std::error_code(errno, std::generic_category());
        // Another file system: copy, then remove the source once the copy is whole.
        if (error == std::errc::cross_device_link && copyItem(oldPath, newPath)) {
            fileDelete(oldPath);
            // Clearing the error turns the fallback into a logged success. If the copy fails, the
            // cross-device error stays and is the one reported.
            error.clear();
        }
    }
    if (error)
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("Unable to move file: %1")
                   .arg(QString::fromStdString(error.message()));
    else
        qCInfo(platform::lcToolkit).noquote() << QStringLiteral("Success in renaming files");
}

void fileTrash(const QString &path)
{
    if (!path.isEmpty())
        QFile::moveToTrash(path);
}

// Removes the folder itself as well, after its entries.
void deleteAllFiles(const QString &folder)
{
    for (const QString &name : folderListing(folder)) {
        const QString entry = joinPath(folder, name);
        if (fileExists(entry))
            fileDelete(entry);
    }
    fileDelete(folder);
}

// Counts direct entries only, with hidden ones and subfolders included; an unreadable folder
// counts as 0.
qint64 countFiles(const QString &folder)
{
    return folderListing(folder).size();
}

// An empty or unreadable folder gives nothing, but one that holds only dot files gives an empty
// list, because the names are filtered after that check.
std::optional<QStringList> getFileContents(const QString &folder)
{
    const QStringList names = folderListing(folder);
    if (names.isEmpty())
        return {};
    QStringList paths;
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1Char('.')))
            paths.append(joinPath(folder, name));
    }
    return paths;
}

std::optional<QString> readText(const QString &path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before a read error, so the error state must be checked to avoid
    // passing on a shortened text.
    if (file.error() != QFileDevice::NoError)
        return {};
    // Stateless: a sequence cut off at the end of the file is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder returns a lazy object, and the conversion to QString does the decoding. Naming
    // the type matters: with auto, hasError would be asked before anything was decoded.
    QString text = decoder(bytes);
    if (decoder.hasError())
        return {};
    return text;
}

std::optional<QStringList> readTextlines(const QString &path)
{
    const std::optional<QString> text = readText(path);
    if (!text)
        return {};
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text->size(); ++i) {
        // Each break character ends a line by itself, so CR LF yields an extra empty line between
        // its neighbours.
        if (isLineBreak(text->at(i))) {
            lines.append(text->mid(start, i - start));
            start = i + 1;
        }
    }
    // The rest is added even when empty: "a" followed by a line feed gives "a" and "", and an
    // empty file gives one empty line.
    lines.append(text->mid(start));
    return lines;
}

std::optional<QString> getVolumeName(const QString &path)
{
    if (!fileExists(path))
        return {};
    const QStorageInfo volume(path);
    if (!volume.isValid())
        return {};
    return volume.displayName();
}

QList<QStringList> getVolumeNames()
{
    QList<QStringList> volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid())
            volumes.append(pathComponents(volume.rootPath()));
    }
    return volumes;
}

// A missing file and an empty one both give 0.
qint64 getFilesize(const QString &path)
{
    if (!fileExists(path))
        return 0;
    return QFileInfo(path).size();
}

// Units are decimal, and any unit other than 0 or 1 means GB: "1536" with unit 0 is 1536 / 1000 =
// 1.536, written "1.5KB".
QString translateSize(const QString &sizeText, qint64 unit)
{
    const float divisor = unit == 0 ? 1000.0f : unit == 1 ? 1000000.0f : 1000000000.0f;
    const char *const name = unit == 0 ? "KB" : unit == 1 ? "MB" : "GB";
    const float quotient = float(leadingInt64(sizeText)) / divisor;
    return formatFixed(quotient, 1) + QLatin1String(name);
}

std::optional<QDateTime> getCreateDate(const QString &path)
{
    if (!fileExists(path))
        return {};
    // Not every file system records a creation time; the date is then invalid and nothing is
    // returned.
    const QDateTime date = QFileInfo(path).birthTime();
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

std::optional<QDateTime> getModifyDate(const QString &path)
{
    if (!fileExists(path))
        return {};
    const QDateTime date = QFileInfo(path).lastModified();
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

// The first candidate has no number: Report.txt, then Report1.txt, then Report2.txt.
QString makeUniqueName(const QString &folder, const QString &base, const QString &extension)
{
    return firstFreePath(folder, base, extension,
                         [](qint64 n) { return n == 0 ? QString() : QString::number(n); });
}

QString makeUniqueName2(const QString &folder, const QString &base, const QString &extension)
{
    return firstFreePath(folder, base, extension, [](qint64 n) {
        // Numbering starts at once with Report000.txt. Three digits are a minimum, so 1000 is
        // written in full.
        return QString::number(n).rightJustified(3, QLatin1Char('0'));
    });
}

} // namespace toolkit
