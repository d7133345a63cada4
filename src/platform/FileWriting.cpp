#include "platform/FileWriting.h"

#include "platform/Leftovers.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct Fault
{
    std::atomic<bool> active {false};
    std::atomic<qint64> bytesLeft {0};
    std::atomic<int> error {0};
    std::atomic<WriteStep> step {WriteStep::Write};
};

Fault &fault()
{
    static Fault instance;
    return instance;
}

// True, with errno set, when a test's fault fails this step.
bool failsAt(WriteStep step)
{
    const Fault &f = fault();
    if (!f.active || f.step != step)
        return false;
    errno = f.error;
    return true;
}

int syncToDisk(int fd)
{
    const int result = ::fsync(fd);
    return failsAt(WriteStep::Sync) ? -1 : result;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now; the close's own error counts (a network file system reports a full disk here).
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return failsAt(WriteStep::Close) ? -1 : result;
    }

private:
    int m_fd;
};

// The mark of a write going on, whoever looks: a lock held until the file has its name, on a
// descriptor of its own, so that the close of the written one (whose error counts) does not end
// it. On the written one where the file cannot be read back (a umask without the owner's read).
int lockWhileWritten(const QByteArray &temporary, int written)
{
    const int fd = ::open(temporary.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    ::flock(fd >= 0 ? fd : written, LOCK_EX | LOCK_NB);
    return fd;
}

int openTemporary(const QByteArray &path, mode_t mode)
{
    Fault &f = fault();
    if (f.active && f.bytesLeft < 0) {
        errno = f.error;
        return -1;
    }
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

ssize_t writeSome(int fd, const char *bytes, size_t length)
{
    Fault &f = fault();
    if (f.active && f.step == WriteStep::Write) {
        const qint64 left = f.bytesLeft;
        if (left <= 0) {
            while (f.error == 0) // a disk that stops answering: only the end of the process ends it
                ::pause();
            errno = f.error;
            return -1;
        }
        length = std::min(length, size_t(left));
        const ssize_t written = ::write(fd, bytes, length);
        if (written > 0)
            f.bytesLeft -= written;
        return written;
    }
    return ::write(fd, bytes, length);
}

// Every byte, or the errno of the write that stopped short.
int writeAll(int fd, QByteArrayView bytes)
{
    const char *next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = writeSome(fd, next, size_t(std::min<qsizetype>(left, 1 << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        next += written;
        left -= written;
    }
    return 0;
}

// The path a write lands on: symbolic links followed, as far as they lead.
QString finalPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// The hidden file a write goes through: ".<name>.<pid>-<16 hex digits>.part". The process id
// tells the leftover of a killed write from one still being written. Short enough for any file
// name limit, whatever the length of the target's name; never cut inside a character.
QByteArray temporaryPath(const QByteArray &folder, const QByteArray &name)
{
    qsizetype kept = std::min<qsizetype>(name.size(), 100);
    while (kept > 0 && kept < name.size() && (uchar(name.at(kept)) & 0xc0) == 0x80)
        --kept;
    return folder + "/." + name.left(kept) + '.'
        + QByteArray::number(QCoreApplication::applicationPid()) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0')
        + ".part";
}

// Removes what writes killed halfway left in the folder: the hidden files temporaryPath names,
// and those earlier versions wrote a shot to before giving it its number (the image writer's own
// temporary beside one, six letters appended, among them).
void removeAbandonedTemporaries(const QString &folder)
{
    static const QList<QRegularExpression> names {
        QRegularExpression(QStringLiteral("\\A\\..+\\.(?<pid>[0-9]{1,10})-[0-9a-f]{16}\\.part\\z"),
                           QRegularExpression::DotMatchesEverythingOption),
        QRegularExpression(QStringLiteral(
            "\\A\\.shot-(?<pid>[0-9]{1,10})-[0-9a-f]{16}\\.part(\\.[A-Za-z]{6})?\\z")),
    };
    removeLeftoverFiles(folder,
                        {{QStringLiteral(".*.part"), QStringLiteral(".shot-*")},
                         names,
                         {},
                         QStringLiteral("a write"),
                         lcPlatform});
}

} // namespace

WriteResult WriteResult::failed(WriteFailure failure, const QString &detail)
{
    return {failure, detail};
}

WriteResult WriteResult::ofErrno(int error)
{
    WriteFailure failure = WriteFailure::Other;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        failure = WriteFailure::NoSpace;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        failure = WriteFailure::NoPermission;
        break;
    case ENOENT:
    case ENOTDIR:
        failure = WriteFailure::FolderMissing;
        break;
    case EFBIG:
        failure = WriteFailure::FileTooLarge;
        break;
    default:
        break;
    }
    return {failure, qt_error_string(error)};
}

QString failureText(WriteFailure failure)
{
    // In the order of WriteFailure.
    static constexpr const char *phrases[] = {
        "written",
        "no space left on the disk",
        "no permission to write in the folder",
        "the folder does not exist",
        "the file would be too large",
        "the picture is too large for the format",
        "the picture could not be encoded",
        "the file could not be written",
    };
    static_assert(std::size(phrases) == size_t(WriteFailure::Other) + 1);
    return QString::fromLatin1(phrases[size_t(failure)]);
}

QString describe(const WriteResult &result)
{
    const QString phrase = failureText(result.failure);
    return result.detail.isEmpty() ? phrase : phrase + QStringLiteral(" (%1)").arg(result.detail);
}

WriteResult writeWholeFile(const QString &path, QByteArrayView bytes, const PlaceFile &place)
{
    ignoreFileSizeSignal();
    // A file that place names is a new one: what stands at the path is not replaced, so it
    // neither leads the write elsewhere nor lends it its mode.
    const QString target = place ? path : finalPath(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing = {};
    const bool exists = !place && ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return WriteResult::ofErrno(EISDIR);
    // A device or pipe is never replaced by a plain file.
    if (exists && !S_ISREG(existing.st_mode))
        return WriteResult::failed(WriteFailure::Other, QStringLiteral("not a regular file"));

    const QFileInfo info(target);
    removeAbandonedTemporaries(info.absolutePath());
    const QByteArray temporary
        = temporaryPath(QFile::encodeName(info.absolutePath()), QFile::encodeName(info.fileName()));
    // Until it has the old file's permission bits, a replacement is the owner's alone.
    Descriptor file(openTemporary(temporary, exists ? 0600 : 0666));
    if (file.get() < 0)
        return WriteResult::ofErrno(errno);
    const Descriptor lock(lockWhileWritten(temporary, file.get()));
    int error = writeAll(file.get(), bytes);
    if (!error && exists && ::fchmod(file.get(), existing.st_mode & 07777) != 0)
        error = errno;
    // A file system that cannot sync (EINVAL) still has the bytes.
    if (!error && syncToDisk(file.get()) != 0 && errno != EINVAL)
        error = errno;
    if (file.close() != 0 && !error && errno != EINTR)
        error = errno;
    if (!error && place) {
        const WriteResult placed = place(QFile::decodeName(temporary));
        if (!placed)
            ::unlink(temporary.constData());
        return placed;
    }
    if (!error && ::rename(temporary.constData(), targetName.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return WriteResult::ofErrno(error);
    }
    return {};
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

ScopedWriteFault::ScopedWriteFault(qint64 bytesTaken, int error, WriteStep step)
{
    Fault &f = fault();
    f.bytesLeft = bytesTaken;
    f.error = error;
    f.step = step;
    f.active = true;
}

ScopedWriteFault::~ScopedWriteFault()
{
    fault().active = false;
}

} // namespace platform
