/*
 * Creates, removes and names file-system items, and turns paths into file URLs and bookmarks and
 * back. Removal goes from fileDelete, which handles links and plain files itself, to
 * removeContents, which empties a folder through open descriptors before the folder is removed by
 * its path. The URL functions meet in convertpathURL, whose trailing "/" marks a folder;
 * convertURLtoBookmark strips that mark again. No state is kept between calls, and a failed system
 * call just ends or skips its step.
 */
#include "toolkit/FileOps.h"

#include "platform/Bookmark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

struct DirCloser
{
    void operator()(DIR *dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Removes everything inside the open folder, depth first, through descriptors relative to it:
// each entry is looked at without following links and each sub-folder is opened with
// O_NOFOLLOW, so a link (or one swapped in meanwhile) is unlinked, never entered.
void removeContents(int folder, int depth)
{
    if (depth > 256)
        return;
    DirHandle dir(fdopendir(folder));
    // fdopendir takes over the descriptor only on success; after a failure it must be closed by
    // hand.
    if (!dir) {
        close(folder);
        return;
    }
    while (const dirent *entry = readdir(dir.get())) {
        const char *name = entry->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
            continue;
        struct stat info;
        if (fstatat(dirfd(dir.get()), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            const int child
                = openat(dirfd(dir.get()), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0)
                removeContents(child, depth + 1);
            // This succeeds only on an empty folder, so one that kept an entry stays and the loop
            // goes on with its siblings.
            unlinkat(dirfd(dir.get()), name, AT_REMOVEDIR);
        } else {
            unlinkat(dirfd(dir.get()), name, 0);
        }
    }
    // dir owns the descriptor and closes it.
}

} // namespace

bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

void createFolder(const QString &path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one; isSymLink() catches that case.
    if (info.exists() || info.isSymLink())
        return;
    QDir().mkpath(path);
}

void fileDelete(const QString &path)
{
    if (!fileExists(path))
        return;
    // "link/" would resolve the link: the item is named without trailing separators, and the
    // root is never removed.
    QString item = path;
    while (item.endsWith(QLatin1Char('/')))
        item.chop(1);
    if (item.isEmpty())
        return;
    const QByteArray native = QFile::encodeName(item);
    struct stat info;
    // lstat describes a link itself, so a link to a folder takes the unlink branch below.
    if (lstat(native.constData(), &info) != 0)
        return;
    if (!S_ISDIR(info.st_mode)) {
        unlink(native.constData());
        return;
    }
    const int folder = open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    // The descriptor passes to removeContents and must not be used afterwards.
    removeContents(folder, 0);
    rmdir(native.constData());
}

QString getlastpath(const QString &path)
{
    if (path.isEmpty())
        return {};
    qsizetype end = path.size();
    // For "/a/b//" end drops from 6 to 4, the slash is found at 2 and mid(3, 1) gives "b". Without
    // a slash the index is -1 and the text is taken from its start.
    while (end > 1 && path[end - 1] == QLatin1Char('/'))
        --end;
    if (end == 1 && path[0] == QLatin1Char('/'))
        return QStringLiteral("/");
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'), end - 1);
    return path.mid(slash + 1, end - slash - 1);
}

QUrl convertpathURL(const QString &path, bool isFolder)
{
    if (path.isEmpty())
        return {};
    QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // cleanPath has dropped a trailing "/" except for the root, which must not get a second one.
    if (isFolder && !absolute.endsWith(QLatin1Char('/')))
        absolute += QLatin1Char('/');
    return QUrl::fromLocalFile(absolute);
}

QByteArray convertURLtoBookmark(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    QString path = url.toLocalFile();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return platform::bookmarkForPath(path);
}

QUrl convertBookmarktoURL(const QByteArray &bookmark)
{
    const std::optional<QString> path = platform::pathForBookmark(bookmark);
    if (!path || path->isEmpty())
        return {};
    // Whether it is a folder is read from the disk now, not from the bookmark.
    return convertpathURL(*path, QFileInfo(*path).isDir());
}

} // namespace toolkit
