// Files written whole: what a failed write leaves behind, how it is named, and whose rights
// decide whether a file is replaced.
#include "platform/FileWriting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <pwd.h>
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

// Runs the body in a child process and gives its exit code, or -signal when it was killed.
int inChild(const std::function<int()> &body)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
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
    };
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
                const platform::ScopedWriteFault fault(taken, c.error);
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
    uid_t user = geteuid();
    gid_t group = getegid();
    if (user == 0) {
        const passwd *nobody = getpwnam("nobody");
        if (!nobody)
            GTEST_SKIP() << "no ordinary user to run as";
        user = nobody->pw_uid;
        group = nobody->pw_gid;
    }
    const QString open = path(QStringLiteral("open"));
    const QString closed = path(QStringLiteral("closed"));
    for (const QString &folder : {open, closed}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(put(folder + QStringLiteral("/shot.png"), "old"));
        ASSERT_TRUE(QFile::setPermissions(folder + QStringLiteral("/shot.png"),
                                          QFile::ReadOwner | QFile::ReadGroup));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), user, group), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder + QStringLiteral("/shot.png")).constData(), user,
                          group),
                  0);
    }
    ASSERT_TRUE(
        QFile::link(open + QStringLiteral("/shot.png"), open + QStringLiteral("/link.png")));
    ASSERT_TRUE(QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner));
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);

    // Exit codes: 0 all well; 1 the read-only file was not replaced; 2 the closed folder was
    // written to or the refusal was misnamed.
    const int outcome = inChild([&] {
        if (geteuid() == 0 && (setgid(group) != 0 || setuid(user) != 0))
            return 9;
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
