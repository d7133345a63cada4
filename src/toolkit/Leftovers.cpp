/*
 * Asks the system about processes, ownership and locks: a signal-free probe for a process, one
 * shared lstat test for files and folders, and an advisory lock held through an open descriptor.
 */
#include "toolkit/Leftovers.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

bool isOwn(const QString &path, mode_t type)
{
    struct stat status
    {
    };
    // lstat doesn't follow a final symbolic link, so a link fails the type test whatever it points
    // to.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0
        && (status.st_mode & S_IFMT) == type && status.st_uid == ::geteuid();
}

} // namespace

bool processRuns(qint64 pid)
{
    // Zero and negative ids would address process groups.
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

FolderLock::FolderLock(const QString &path)
    : m_fd(::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
{
    // LOCK_NB makes a held lock fail at once, leaving m_fd at -1.
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace toolkit
