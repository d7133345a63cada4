/*
 * Gives tests throwaway data homes, temporary environment values and forked children that hold a
 * resource, run under limits or run as another user. The folders hang below the root that the test
 * main puts in the environment, so that must be set first. runBounded() and runAs() share
 * inChild(), which turns the child's end into one number; ordinaryUser() supplies the ids that
 * handOver() and runAs() take.
 */
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QUuid>

#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

QString fixturePath(const QString &name)
{
    return QStringLiteral(POINTERSHOT_FIXTURES "/") + name;
}

QString testHome()
{
    return qEnvironmentVariable("POINTERSHOT_TEST_ROOT");
}

// The three variables stay changed after the return, until the next call replaces them. The result
// is the data folder, not the home above it.
QString freshDataHome()
{
    const QString home
        = testHome() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString data = home + QStringLiteral("/.local/share");
    QDir().mkpath(data);
    QDir().mkpath(home + QStringLiteral("/Documents"));
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home + QStringLiteral("/Documents")).toLocal8Bit());
    return data;
}

ScopedEnvironment::ScopedEnvironment(const char *name, const QByteArray &value)
    : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
{
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_had)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

qint64 endedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    // Reaping the child frees its id; unreaped, it would stay a zombie that still counts as
    // existing.
    if (child > 0)
        ::waitpid(child, &status, 0);
    return child;
}

HeldInChild::HeldInChild(const std::function<bool()> &take)
{
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0)
        return;
    if (::pipe(release) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    m_child = ::fork();
    // Each side closes the pipe ends it doesn't use: a child keeping release[1] would never see
    // end of file, and a parent keeping ready[1] would wait forever on a child that died before
    // answering.
    if (m_child == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const char taken = take() ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        char unused;
        (void)!::read(release[0], &unused, 1); // returns when the other end is closed
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    m_release = release[1];
    char taken = 'n';
    m_held = m_child > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 'y';
    ::close(ready[0]);
}

HeldInChild::~HeldInChild()
{
    // Closing comes before waiting, since the child exits only once this end is closed.
    if (m_release >= 0)
        ::close(m_release);
    if (m_child > 0)
        ::waitpid(m_child, nullptr, 0);
}

namespace {

// The address space this process has mapped now, in bytes; 0 when /proc cannot tell.
qint64 mappedBytes()
{
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long long pages = 0;
    const bool read = std::fscanf(statm, "%lld", &pages) == 1;
    std::fclose(statm);
    return read ? pages * sysconf(_SC_PAGESIZE) : 0;
}

// Runs body in a forked child: the child's exit code (what body returned), or minus the signal
// that ended it.
int inChild(const std::function<int()> &body)
{
    // Output still buffered at the fork would otherwise be written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == -1)
        return -1000;
    if (child == 0) {
        const int result = body();
        std::fflush(nullptr);
        // Only the low eight bits reach the parent, so body should return 0 to 255.
        _exit(result);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1001;
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1002;
}

} // namespace

int runBounded(const std::function<int()> &body, qint64 extraBytes, unsigned seconds)
{
    return inChild([&] {
        // Measured in the child, so extraBytes is headroom above what the fork inherited.
        const rlim_t limit = rlim_t(mappedBytes() + extraBytes);
        const rlimit bound {limit, limit};
        if (setrlimit(RLIMIT_AS, &bound) != 0)
            return 125;
        // Running out of time ends the child by SIGALRM, which the caller sees as -14.
        alarm(seconds);
        return body();
    });
}

std::optional<UserIds> ordinaryUser()
{
    if (geteuid() != 0)
        return UserIds {geteuid(), getegid()};
    const passwd *nobody = getpwnam("nobody");
    if (!nobody)
        return std::nullopt;
    return UserIds {nobody->pw_uid, nobody->pw_gid};
}

bool handOver(const QString &path, const UserIds &ids)
{
    const auto give = [&ids](const QString &entry) {
        // lchown() changes a symbolic link itself, not its target.
        return ::lchown(QFile::encodeName(entry).constData(), ids.user, ids.group) == 0;
    };
    if (!give(path))
        return false;
    QDirIterator below(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (below.hasNext())
        if (!give(below.next()))
            return false;
    return true;
}

int runAs(const UserIds &ids, const std::function<int()> &body)
{
    return inChild([&] {
        // The group first: once the user is given up, the group can no longer be changed.
        if (geteuid() != ids.user
            && (setgroups(0, nullptr) != 0 || setgid(ids.group) != 0 || setuid(ids.user) != 0))
            return 126;
        return body();
    });
}

} // namespace testsupport
