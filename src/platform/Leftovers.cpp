/*
 * Decides whether a file or folder was abandoned by its writer, and sweeps the abandoned files out
 * of a folder. The sweep lists candidates by name filter, reads the process id out of each name,
 * and removes a file only when the process, ownership and lock checks all let it go. The folder
 * lock stands apart from the sweep and lasts as long as its object.
 */
#include "platform/Leftovers.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isOwn(const QString &path, mode_t type)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0
        && (status.st_mode & S_IFMT) == type && status.st_uid == ::geteuid();
}

QRegularExpressionMatch firstMatch(const QList<QRegularExpression> &forms, const QString &name)
{
    QRegularExpressionMatch match;
    for (const QRegularExpression &form : forms) {
        match = form.match(name);
        if (match.hasMatch())
            break;
    }
    return match;
}

} // namespace

bool processRuns(qint64 pid)
{
    // To kill, zero and negative ids mean process groups. The round trip refuses ids too big for
    // pid_t: with 32 bits, 4294967297 would be cut to 1 and ask about another process.
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // EPERM: it runs, under another user.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

bool isOwnFile(const QString &path)
{
    return isOwn(path, S_IFREG);
}

bool isOwnFolder(const QString &path)
{
    return isOwn(path, S_IFDIR);
}

bool isLocked(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Opened for writing first because NFS grants an exclusive flock only on a writable
    // descriptor; O_NONBLOCK keeps a FIFO from stalling the open.
    int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) // a read-only file still tells of locks
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // When this succeeds, the probe itself holds the lock until the close below.
    bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!locked) {
        struct flock query
        {
        };
        // A write lock conflicts with read and write locks alike, and the zero start and length
        // cover the whole file. The kernel sets F_UNLCK when no other process is in the way.
        query.l_type = F_WRLCK;
        query.l_whence = SEEK_SET;
        locked = ::fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK;
    }
    ::close(fd);
    return locked;
}

void removeLeftoverFiles(const QString &folder, const LeftoverFiles &kind)
{
    const QDir dir(folder);
    const QStringList names
        = dir.entryList(kind.nameFilters, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = firstMatch(kind.names, name);
        const QString path = dir.filePath(name);
        // The ownership check comes before the lock check, which opens the file; it also drops the
        // links and special files that the listing lets through.
        if (!match.hasMatch() || processRuns(match.capturedView(u"pid").toLongLong())
            || !isOwnFile(path) || isLocked(kind.heldAt ? kind.heldAt(path, match) : path))
            continue;
        if (QFile::remove(path))
            qCInfo(kind.log).noquote()
                << QStringLiteral("removed %1, left by %2 that was never finished")
                       .arg(path, kind.leftBy);
    }
}

FolderLock::FolderLock(const QString &path)
    : m_fd(::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
{
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        // Makes held() false and keeps the destructor from closing the descriptor again.
        m_fd = -1;
    }
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace platform
