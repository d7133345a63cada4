/*
 * Renames files so that a taken target name is refused rather than replaced, and swaps two paths
 * in one call. Setting a damaged file aside builds on the refusing rename, and its companion files
 * follow under the same new name. Failure comes back as false or an empty string.
 */
#include "store/FileMoves.h"

#include "platform/Log.h"
#include "store/UnusableFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace store {

namespace {

// A link whose target is gone fails exists(), yet it still occupies the name, so links are tested
// separately.
bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

int renameWithFlags(const QString &from, const QString &to, unsigned flags)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                       QFile::encodeName(to).constData(), flags);
}

} // namespace

bool renameNoReplace(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    if (renameWithFlags(from, to, RENAME_NOREPLACE) == 0)
        return true;
    // Only a missing flag or system call leads to the fallback; other errors, such as EEXIST for a
    // taken target, are final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: test, then rename (the window between is ours alone).
    return !entryExists(to)
        && std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Both paths must exist, and there is no fallback where the exchange is unsupported.
bool exchangePaths(const QString &first, const QString &second)
{
    return !first.isEmpty() && !second.isEmpty()
        && renameWithFlags(first, second, RENAME_EXCHANGE) == 0;
}

QString moveAside(const QString &path)
{
    if (path.isEmpty() || !entryExists(path))
        return {};
    const QString stem = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Names tried are the stem, then stem-2 up to stem-99.
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString target
            = attempt == 1 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        if (renameNoReplace(path, target)) {
            qCWarning(platform::lcStore).noquote()
                << QStringLiteral("kept the unreadable file %1 as %2").arg(path, target);
            noteUnusableFile(Unusable::KeptAside, path, target);
            return target;
        }
        // With the target still free, the name was not the obstacle, so another number would not
        // help.
        if (!entryExists(target))
            break;
    }
    qCWarning(platform::lcStore).noquote()
        << QStringLiteral("could not move the unreadable file %1 aside").arg(path);
    return {};
}

QString moveAsideWithCompanions(const QString &path, const QStringList &companionSuffixes)
{
    const QString target = moveAside(path);
    if (target.isEmpty())
        return {};
    bool allFollowed = true;
    for (const QString &suffix : companionSuffixes) {
        const QString companion = path + suffix;
        if (!entryExists(companion))
            continue;
        // Suffixes go after the new name: x with x-wal becomes x.damaged-(time) with
        // x.damaged-(time)-wal.
        if (renameNoReplace(companion, target + suffix)) {
            qCWarning(platform::lcStore).noquote()
                << QStringLiteral("kept %1 beside it as %2").arg(companion, target + suffix);
        } else {
            qCWarning(platform::lcStore).noquote()
                << QStringLiteral("could not move %1 aside").arg(companion);
            allFollowed = false;
        }
    }
    // Empty can also mean that the main file moved but a companion stayed; nothing is moved back.
    return allFollowed ? target : QString();
}

// Only builds a name; staying in the same directory lets a later rename avoid crossing file
// systems.
QString temporaryNameBeside(const QString &path)
{
    return path + QStringLiteral(".new-%1-").arg(QCoreApplication::applicationPid())
        + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

} // namespace store
