#include "platform/ProcessLimit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

// The threads of one process when its real user is this one; 0 otherwise or when it ended.
int threadsOfOurs(const QString &statusPath, uid_t user)
{
    QFile file(statusPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ours = false;
    int threads = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Uid:")) {
            const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
            ours = !ids.isEmpty() && ids.constFirst().toUInt() == user;
        } else if (line.startsWith("Threads:")) {
            threads = line.mid(8).trimmed().toInt();
        }
    }
    return ours ? threads : 0;
}

// The threads the whole system runs now: the total that /proc/loadavg gives after its slash.
// As many as the limit when it cannot be read, so that the processes are counted instead.
qint64 systemThreads(qint64 otherwise)
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return otherwise;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    const qsizetype slash = fields.size() > 3 ? fields.at(3).indexOf('/') : -1;
    bool number = false;
    const qint64 threads = slash < 0 ? 0 : fields.at(3).mid(slash + 1).toLongLong(&number);
    return number ? threads : otherwise;
}

} // namespace

std::optional<int> spareThreadSlots(int enough)
{
    rlimit limit {};
    if (getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || getuid() == 0
        || geteuid() == 0)
        return std::nullopt;
    // The user runs no more threads than the whole system: where the limit leaves enough even
    // then, as the usual limits of tens of thousands do, the processes are not looked at.
    if (qint64(limit.rlim_cur) - systemThreads(qint64(limit.rlim_cur)) >= enough)
        return std::nullopt;
    const uid_t user = getuid();
    qint64 running = 0;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : processes) {
        bool number = false;
        entry.toUInt(&number);
        if (number)
            running += threadsOfOurs(QStringLiteral("/proc/%1/status").arg(entry), user);
    }
    const qint64 spare = std::max<qint64>(qint64(limit.rlim_cur) - running, 0);
    return spare >= enough ? std::nullopt : std::optional<int>(int(spare));
}

std::optional<qint64> addressSpaceLimit()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<qint64>::max())));
}

} // namespace platform
