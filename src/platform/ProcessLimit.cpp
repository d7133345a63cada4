#include "platform/ProcessLimit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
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

} // namespace

std::optional<int> spareThreadSlots()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || getuid() == 0
        || geteuid() == 0)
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
    return int(std::clamp<qint64>(qint64(limit.rlim_cur) - running, 0, 1 << 20));
}

} // namespace platform
