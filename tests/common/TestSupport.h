#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace testsupport {

// The folder of hand-made fixture files.
QString fixturePath(const QString &name);

// The HOME of this test process (a temporary folder, removed at exit).
QString testHome();

// Makes XDG_DATA_HOME and HOME point at a fresh, empty folder below testHome(), so one test
// case starts without the files of another. Returns the new data folder.
QString freshDataHome();

// Sets an environment variable for one scope, restoring the old value (or its absence) after.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// The id of a process that has ended: a child that exited and was waited for.
qint64 endedProcessId();

// Runs take in a forked child, which then waits, holding what it took (a lock, an open
// transaction), until the object goes.
class HeldInChild
{
public:
    explicit HeldInChild(const std::function<bool()> &take);
    ~HeldInChild();
    HeldInChild(const HeldInChild &) = delete;
    HeldInChild &operator=(const HeldInChild &) = delete;
    // True when take succeeded.
    bool held() const { return m_held; }

private:
    int m_release = -1;
    int m_child = -1;
    bool m_held = false;
};

// Runs body in a forked child whose address space may grow by at most extraBytes past what this
// process has mapped, and which is killed after seconds: a reader that would take all memory or
// never return fails its test instead of stopping the run. The child's exit code (what body
// returned), or minus the signal that ended it.
int runBounded(const std::function<int()> &body, qint64 extraBytes, unsigned seconds);

// An ordinary user, whom the rights of files and folders stop: this process's own ids, or those
// of "nobody" when it runs as root (root passes every permission check). Nothing when there is
// no such user.
struct UserIds
{
    uid_t user;
    gid_t group;
};
std::optional<UserIds> ordinaryUser();

// Makes the user the owner of path and of everything below it (links themselves, not what they
// name); false when that fails.
bool handOver(const QString &path, const UserIds &ids);

// Runs body in a forked child as the user: the child's exit code (what body returned, or 126
// when it could not become the user), or minus the signal that ended it.
int runAs(const UserIds &ids, const std::function<int()> &body);

} // namespace testsupport
