// Files written whole: what a failed write leaves behind, how it is named, and whose rights
// decide whether a file is replaced.
#include "platform/FileWriting.h"
#include "TestSupport.h"
#include "platform/Leftovers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::WriteFailure;
using platform::WriteResult;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray pattern(qsizetype size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 251);
    return bytes;
}

// The C library's own text for the error, as the writer must report it.
QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class FileWriting : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FileWriting, aWriteCutShortKeepsTheOldFileAndSaysWhy)
{
    struct Case
    {
        const char *what;
        qint64 bytesTaken; // negative: the temporary file cannot be made
        int error;
        WriteFailure failure;
        platform::WriteStep step = platform::WriteStep::Write;
    };
    using platform::WriteStep;
    const Case cases[] = {
        {"disk full at once", 0, ENOSPC, WriteFailure::NoSpace},
        {"disk full after some bytes", 100, ENOSPC, WriteFailure::NoSpace},
        {"disk full one byte short", -2, ENOSPC, WriteFailure::NoSpace}, // set per size below
        {"quota full", 10, EDQUOT, WriteFailure::NoSpace},
        {"file-size limit", 50, EFBIG, WriteFailure::FileTooLarge},
        {"input/output error", 10, EIO, WriteFailure::Other},
        {"no temporary file in the folder", -1, EACCES, WriteFailure::NoPermission},
        {"read-only file system", -1, EROFS, WriteFailure::NoPermission},
        {"folder gone meanwhile", -1, ENOENT, WriteFailure::FolderMissing},
        // Every byte written, then the disk or a network file system refuses at the end.
        {"flush fails, input/output error", 0, EIO, WriteFailure::Other, WriteStep::Sync},
        {"flush finds the disk full", 0, ENOSPC, WriteFailure::NoSpace, WriteStep::Sync},
        {"flush finds the quota full", 0, EDQUOT, WriteFailure::NoSpace, WriteStep::Sync},
        {"close fails, input/output error", 0, EIO, WriteFailure::Other, WriteStep::Close},
        {"close finds the disk full", 0, ENOSPC, WriteFailure::NoSpace, WriteStep::Close},
        {"close finds the quota full", 0, EDQUOT, WriteFailure::NoSpace, WriteStep::Close},
    };
    const QString target = path(QStringLiteral("Data5.data"));
    const QByteArray old = pattern(322, 'a');
    // Below and above the size that a buffered writer keeps in memory until it closes.
    for (const qsizetype size : {qsizetype(300), qsizetype(80037)}) {
        const QByteArray bytes = pattern(size, 'n');
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << size << " bytes");
            ASSERT_TRUE(put(target, old));
            const qint64 taken = c.bytesTaken == -2 ? size - 1 : c.bytesTaken;
            WriteResult result;
            {
                const platform::ScopedWriteFault fault(taken, c.error, c.step);
                result = platform::writeWholeFile(target, bytes);
            }
            EXPECT_FALSE(result.ok());
            EXPECT_EQ(result.failure, c.failure);
            EXPECT_EQ(result.detail, systemText(c.error));
            EXPECT_EQ(readAll(target), old);
            EXPECT_EQ(entries(m_dir.path()), QStringList {QStringLiteral("Data5.data")})
                << "no temporary file is left behind";
        }
    }
    // Without a fault the same writes go through.
    EXPECT_TRUE(platform::writeWholeFile(target, pattern(300, 'z')).ok());
    EXPECT_EQ(readAll(target), pattern(300, 'z'));
}

TEST_F(FileWriting, refusalsOfTheSystemAreNamed)
{
    ASSERT_TRUE(put(path(QStringLiteral("plain")), "x"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder"))));
    struct Case
    {
        const char *what;
        QString target;
        WriteFailure failure;
        int error;
    };
    const Case cases[] = {
        {"folder missing", path(QStringLiteral("gone/shot.png")), WriteFailure::FolderMissing,
         ENOENT},
        {"a file where the folder should be", path(QStringLiteral("plain/shot.png")),
         WriteFailure::FolderMissing, ENOTDIR},
        {"a folder at the path", path(QStringLiteral("folder")), WriteFailure::Other, EISDIR},
    };
    for (const Case &c : cases) {
        const WriteResult result = platform::writeWholeFile(c.target, "new");
        EXPECT_EQ(result.failure, c.failure) << c.what;
        EXPECT_EQ(result.detail, systemText(c.error)) << c.what;
    }
    EXPECT_EQ(readAll(path(QStringLiteral("plain"))), "x");
    EXPECT_TRUE(entries(path(QStringLiteral("folder"))).isEmpty());
}

// The writer's road is a new file renamed over the old one, so the folder's rights decide; a link
// is followed to the file it names. Root passes every permission check: as root the check runs
// in a child as an ordinary user.
TEST_F(FileWriting, theFoldersRightsDecideNotTheFilesOwn)
{
    const std::optional<testsupport::UserIds> user = testsupport::ordinaryUser();
    if (!user)
        GTEST_SKIP() << "no ordinary user to run as";
    const QString open = path(QStringLiteral("open"));
    const QString closed = path(QStringLiteral("closed"));
    for (const QString &folder : {open, closed}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(put(folder + QStringLiteral("/shot.png"), "old"));
        ASSERT_TRUE(QFile::setPermissions(folder + QStringLiteral("/shot.png"),
                                          QFile::ReadOwner | QFile::ReadGroup));
        ASSERT_TRUE(testsupport::handOver(folder, *user));
    }
    ASSERT_TRUE(
        QFile::link(open + QStringLiteral("/shot.png"), open + QStringLiteral("/link.png")));
    ASSERT_TRUE(QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner));
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);

    // Exit codes: 0 all well; 1 the read-only file was not replaced; 2 the closed folder was
    // written to or the refusal was misnamed.
    const int outcome = testsupport::runAs(*user, [&] {
        const WriteResult replaced
            = platform::writeWholeFile(open + QStringLiteral("/link.png"), "new");
        if (!replaced.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(platform::describe(replaced)));
            return 1;
        }
        const WriteResult refused
            = platform::writeWholeFile(closed + QStringLiteral("/shot.png"), "new");
        return refused.failure == WriteFailure::NoPermission ? 0 : 2;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(readAll(open + QStringLiteral("/shot.png")), "new");
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(open + QStringLiteral("/shot.png")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0440u) << "the replacement stays read-only";
    EXPECT_TRUE(QFileInfo(open + QStringLiteral("/link.png")).isSymLink());
    EXPECT_EQ(readAll(closed + QStringLiteral("/shot.png")), "old");
    EXPECT_EQ(entries(closed), QStringList {QStringLiteral("shot.png")});
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A caller may give the finished file its name itself (a numbered name no file has): the hidden
// file is still locked then, so no sweep of another process takes it; a name it cannot give
// leaves the old file and no hidden file, and says why.
TEST_F(FileWriting, aFileGivenItsNameByTheCallerIsLockedUntilThen)
{
    const QString target = path(QStringLiteral("shot.png"));
    const QString numbered = path(QStringLiteral("shot_001.png"));
    struct Case
    {
        const char *what;
        WriteResult placed; // what the caller's step gives back
        QStringList left;
    };
    const Case cases[] = {
        {"named", {}, {QStringLiteral("shot.png"), QStringLiteral("shot_001.png")}},
        {"no name free",
         WriteResult::failed(WriteFailure::Other, QStringLiteral("no free number")),
         {QStringLiteral("shot.png")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(put(target, "old"));
        bool lockedWhenPlaced = false;
        const WriteResult result
            = platform::writeWholeFile(target, "new", [&](const QString &temporary) {
                  lockedWhenPlaced = platform::isLocked(temporary);
                  if (c.placed && !QFile::rename(temporary, numbered))
                      return WriteResult::failed(WriteFailure::Other, QStringLiteral("rename"));
                  return c.placed;
              });
        EXPECT_TRUE(lockedWhenPlaced);
        EXPECT_EQ(result.failure, c.placed.failure);
        EXPECT_EQ(result.detail, c.placed.detail);
        EXPECT_EQ(readAll(target), "old");
        QStringList left = entries(m_dir.path());
        left.sort();
        EXPECT_EQ(left, c.left);
        if (c.placed) {
            EXPECT_EQ(readAll(numbered), "new");
        }
        QFile::remove(numbered);
    }
}

// A file the caller names is a new one: what appeared at the path meanwhile (a folder, a
// read-only file, a link into another folder: another copy of the program sharing the folder)
// neither stops it, nor leads it elsewhere, nor lends it its mode.
TEST_F(FileWriting, aFileGivenItsNameByTheCallerIsNewWhateverStandsAtThePath)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = path(QStringLiteral("shot.png"));
    const QString numbered = path(QStringLiteral("shot_001.png"));
    const QString linked = elsewhere.filePath(QStringLiteral("other.png"));
    const struct
    {
        const char *what;
        std::function<bool()> make;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(target); }},
        {"a read-only file",
         [&] {
             return put(target, "older")
                 && ::chmod(QFile::encodeName(target).constData(), 0400) == 0;
         }},
        {"a link into another folder",
         [&] { return put(linked, "older") && QFile::link(linked, target); }},
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        const WriteResult result
            = platform::writeWholeFile(target, "new", [&](const QString &temporary) {
                  EXPECT_EQ(QFileInfo(temporary).absolutePath(), QFileInfo(target).absolutePath());
                  return QFile::rename(temporary, numbered)
                      ? WriteResult()
                      : WriteResult::failed(WriteFailure::Other, QStringLiteral("rename"));
              });
        EXPECT_TRUE(result) << platform::describe(result).toStdString();
        struct stat written = {};
        ASSERT_EQ(::lstat(QFile::encodeName(numbered).constData(), &written), 0);
        EXPECT_TRUE(S_ISREG(written.st_mode));
        EXPECT_EQ(written.st_mode & 07777, 0666 & ~mask);
        EXPECT_EQ(readAll(numbered), "new");
        EXPECT_EQ(entries(m_dir.path()),
                  (QStringList {QStringLiteral("shot.png"), QStringLiteral("shot_001.png")}));
        EXPECT_EQ(entries(elsewhere.path()),
                  QFileInfo(target).isSymLink() ? QStringList {QStringLiteral("other.png")}
                                                : QStringList());
        EXPECT_EQ(QFileInfo(linked).exists() ? readAll(linked) : QByteArray("older"), "older");
        QFile::remove(numbered);
        if (QFileInfo(target).isDir() && !QFileInfo(target).isSymLink())
            QDir().rmdir(target);
        else
            QFile::remove(target);
        QFile::remove(linked);
    }
}

// What a killed write left beside its target goes with the next write in that folder; only the
// writer's own hidden files of processes that no longer run and nobody holds, nothing else.
TEST_F(FileWriting, theNextWriteRemovesOnlyTheLeftoversOfEndedWrites)
{
    const QString ended = QString::number(testsupport::endedProcessId());
    const QString running = QString::number(QCoreApplication::applicationPid());
    const QString random = QStringLiteral("0123456789abcdef");
    struct Case
    {
        QString name;
        bool removed;
    };
    const Case cases[] = {
        {".shot.png." + ended + "-" + random + ".part", true},
        {".Data5.data." + ended + "-" + random + ".part", true},
        // Beside the hidden file a numbered shot is written to first.
        {"..shot-" + ended + "-" + random + ".part." + ended + "-" + random + ".part", true},
        {".shot.png." + running + "-" + random + ".part", false},
        {"..shot-" + ended + "-" + random + ".part." + running + "-" + random + ".part", false},
        {".notes.part", false},
        {"shot.part", false},
        {".shot.png.part", false},
        {".shot.png." + random + ".part", false}, // no process id: nothing tells whose it is
        {"shot.png." + ended + "-" + random + ".part", false},
        {"." + ended + "-" + random + ".part", false},
        {".shot.png." + ended + "-0123456789abcde.part", false},
        {".shot.png." + ended + "-0123456789ABCDEF.part", false},
        {".shot.png." + ended + "-" + random + ".part.png", false},
        {".shot.png." + ended + "-" + random + ".partial", false},
        {".shot.png.-" + random + ".part", false},
        // Where an earlier version wrote a shot before giving it its number.
        {".shot-" + ended + "-" + random + ".part", true},
        {".shot-" + running + "-" + random + ".part", false},
    };
    for (const Case &c : cases)
        ASSERT_TRUE(put(path(c.name), "picture")) << c.name.toStdString();
    // Named as leftovers, but a folder, a link (its target is no leftover), one a writer holds
    // and one held as a database in a transaction is, by processes whose ids are not seen here.
    const QString prefix = ".shot.png." + ended + "-";
    const QString folder = prefix + "1123456789abcdef.part";
    const QString link = prefix + "2123456789abcdef.part";
    const QString heldByWriter = prefix + "3123456789abcdef.part";
    const QString heldAsDatabase = prefix + "4123456789abcdef.part";
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(folder));
    ASSERT_TRUE(put(path(QStringLiteral("target")), "target"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("target")), path(link)));
    ASSERT_TRUE(put(path(heldByWriter), "picture"));
    ASSERT_TRUE(put(path(heldAsDatabase), "picture"));
    QFile writer(path(heldByWriter));
    ASSERT_TRUE(writer.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(writer.handle(), LOCK_EX | LOCK_NB), 0);
    const testsupport::HeldInChild database([&] {
        const int fd = ::open(QFile::encodeName(path(heldAsDatabase)).constData(), O_RDWR);
        struct flock lock
        {
        };
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        return fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
    });
    ASSERT_TRUE(database.held());

    ASSERT_TRUE(platform::writeWholeFile(path(QStringLiteral("shot.png")), "new").ok());

    for (const Case &c : cases)
        EXPECT_EQ(QFileInfo::exists(path(c.name)), !c.removed) << c.name.toStdString();
    EXPECT_TRUE(QFileInfo(path(folder)).isDir());
    EXPECT_TRUE(QFileInfo(path(link)).isSymLink());
    EXPECT_EQ(readAll(path(QStringLiteral("target"))), "target");
    EXPECT_TRUE(QFileInfo::exists(path(heldByWriter)));
    EXPECT_TRUE(QFileInfo::exists(path(heldAsDatabase)));
    EXPECT_EQ(readAll(path(QStringLiteral("shot.png"))), "new");
}

// A process killed in the middle of a write leaves its hidden file, named with its process id;
// the next write in the folder removes it, and the old file stays as it was.
TEST_F(FileWriting, aWriteKilledHalfwayLeavesAFileTheNextWriteRemoves)
{
    struct Case
    {
        const char *what;
        QString name;
    };
    const Case cases[] = {
        {"a big picture", QStringLiteral("big.tif")},
        // 85 three-byte letters: the hidden name is cut, and never inside a letter.
        {"a name of the longest length", QString(85, QChar(0x20ac))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = path(c.name);
        ASSERT_TRUE(put(target, "old"));
        const pid_t child = fork();
        if (child == 0) {
            const platform::ScopedWriteFault stuck(4096, 0);
            platform::writeWholeFile(target, pattern(1 << 20, 'b'));
            _exit(1);
        }
        ASSERT_GT(child, 0);
        // Killed once part of the file is on the disk.
        QString leftover;
        for (QDeadlineTimer deadline(30000); leftover.isEmpty() && !deadline.hasExpired();) {
            for (const QString &name : entries(m_dir.path())) {
                if (name != c.name && QFileInfo(path(name)).size() == 4096)
                    leftover = name;
            }
            QThread::msleep(5);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(leftover.isEmpty()) << "the write never began";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("\\A\\..+\\.%1-[0-9a-f]{16}\\.part\\z").arg(child))
                .match(leftover)
                .hasMatch())
            << leftover.toStdString();
        EXPECT_LE(QFile::encodeName(leftover).size(), 255);
        EXPECT_EQ(QFile::encodeName(QFile::decodeName(QFile::encodeName(leftover))),
                  QFile::encodeName(leftover));

        ASSERT_TRUE(platform::writeWholeFile(path(QStringLiteral("Data5.data")), "next").ok());
        EXPECT_FALSE(QFileInfo::exists(path(leftover)));
        EXPECT_EQ(readAll(target), "old");
        QStringList left = entries(m_dir.path());
        left.sort();
        EXPECT_EQ(left, QStringList({QStringLiteral("Data5.data"), c.name}));
        ASSERT_TRUE(QFile::remove(target));
    }
}

// A writer in another process-id namespace sharing the folder (a container, a sandbox) has an id
// there that runs no process here; its lock alone tells the next write here that it goes on.
TEST_F(FileWriting, aWriterWhoseProcessIsNotSeenHereKeepsItsFile)
{
    // An id no process has here, for the writer to have in a namespace of its own: there ids
    // count up from 1 as processes are made.
    pid_t unseen = 2;
    while (unseen < 30000 && platform::processRuns(unseen))
        ++unseen;
    const QString target = path(QStringLiteral("big.tif"));
    ASSERT_TRUE(put(target, "old"));
    const pid_t outer = fork();
    if (outer == 0) {
        if (::unshare(CLONE_NEWPID) != 0)
            _exit(77);
        const pid_t first = fork();
        if (first == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL); // the namespace ends with the test's child
            for (;;) {
                const pid_t next = fork();
                if (next == 0) {
                    if (getpid() == unseen) {
                        const platform::ScopedWriteFault stuck(4096, 0);
                        platform::writeWholeFile(target, pattern(1 << 20, 'b'));
                    }
                    _exit(0);
                }
                if (next < 0 || next > unseen)
                    _exit(2);
                if (next < unseen)
                    waitpid(next, nullptr, 0);
                else
                    ::pause();
            }
        }
        waitpid(first, nullptr, 0);
        _exit(3);
    }
    ASSERT_GT(outer, 0);
    const QRegularExpression written(
        QStringLiteral("\\A\\.big\\.tif\\.%1-[0-9a-f]{16}\\.part\\z").arg(unseen));
    QString leftover;
    int status = 0;
    bool ended = false;
    for (QDeadlineTimer deadline(30000); leftover.isEmpty() && !ended && !deadline.hasExpired();) {
        for (const QString &name : entries(m_dir.path())) {
            if (written.match(name).hasMatch() && QFileInfo(path(name)).size() == 4096)
                leftover = name;
        }
        ended = waitpid(outer, &status, WNOHANG) == outer;
        QThread::msleep(5);
    }
    if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "this user may not make a process-id namespace";
    const bool stillWriting = !ended && !leftover.isEmpty();

    const WriteResult next = platform::writeWholeFile(path(QStringLiteral("Data5.data")), "next");
    const bool kept = QFileInfo::exists(path(leftover));
    if (!ended) {
        ::kill(outer, SIGKILL);
        waitpid(outer, &status, 0);
    }
    ASSERT_TRUE(stillWriting) << "the writer never began";
    EXPECT_TRUE(next.ok());
    EXPECT_TRUE(kept) << leftover.toStdString();
    EXPECT_EQ(readAll(target), "old");
}
