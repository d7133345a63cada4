/*
 * Turns pop-up indexes and a folder, base name and extension into a shot's format, quality and
 * numbered path, then moves a finished temporary file to that path. A number found by asking
 * whether paths exist is only a starting point, since another process may take the name before the
 * move. Publishing therefore relies on a rename that refuses existing targets, and reads errno
 * after each refusal to choose between the next number and giving up.
 */
#include "capture/ShotFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace capture {

namespace {

const char *const extensions[] = {"bmp", "gif", "jpg", "jp2", "png", "tif"};
constexpr int formatCount = 6;
constexpr int qualityItems = 20;

} // namespace

std::optional<ShotFormat> shotFormat(int formatIndex)
{
    if (formatIndex < 0 || formatIndex >= formatCount)
        return std::nullopt;
    // Index 2 gives "jpg", code 3 and lossy.
    return ShotFormat {QLatin1String(extensions[formatIndex]), qint64(formatIndex) + 1,
                       formatIndex == 2 || formatIndex == 3};
}

double qualityFactor(int qualityIndex)
{
    if (qualityIndex < 0 || qualityIndex >= qualityItems)
        return 1.0;
    // Whole percent first: 0.05 * k would not give 0.85 exactly.
    return double(100 - 5 * qualityIndex) / 100.0;
}

double writtenQuality(const ShotFormat &format, int qualityIndex)
{
    return format.lossy ? qualityFactor(qualityIndex) : 1.0;
}

QString shotNumberText(qint64 number)
{
    // The width is a minimum: 7 becomes "007", while 1000 keeps its four digits.
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString ShotName::fileName(qint64 number) const
{
    if (number < 1)
        return base + QLatin1Char('.') + extension;
    return base + QLatin1Char('_') + shotNumberText(number) + QLatin1Char('.') + extension;
}

QString ShotName::path(qint64 number) const
{
    return QDir(folder).filePath(fileName(number));
}

qint64 firstFreeNumber(const ShotName &name, bool alwaysNumber,
                       const std::function<bool(const QString &)> &exists)
{
    qint64 number = alwaysNumber ? 1 : 0;
    // The limit keeps ++number from overflowing; the limit itself is returned without being
    // tested.
    while (number < std::numeric_limits<qint64>::max() && exists(name.path(number)))
        ++number;
    return number;
}

bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0)
        return true;
    // Only errors that suggest an unsupported flag go on to the fallbacks; EEXIST returns here,
    // still in errno for the caller.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without the flag: a hard link fails when the name exists.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS)
        return false;
    // Nor hard links: take the name exclusively, then move the file onto that reservation.
    const int reserved = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL makes open fail with EEXIST on a taken name, so the rename below replaces only the
    // empty reservation.
    if (reserved < 0)
        return false;
    ::close(reserved);
    if (::rename(source.constData(), target.constData()) == 0)
        return true;
    const int error = errno;
    ::unlink(target.constData());
    // The unlink may change errno, and the caller needs the rename's error.
    errno = error;
    return false;
}

PublishResult publishNumbered(const QString &tempPath, const ShotName &name, qint64 number)
{
    for (qint64 i = std::max<qint64>(number, 0); i < std::numeric_limits<qint64>::max(); ++i) {
        const QString target = name.path(i);
        if (renameNoReplace(tempPath, target))
            return {target, QString()};
        if (errno == EEXIST)
            continue; // taken meanwhile: search on
        // The text is taken before the removal, which may overwrite errno.
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(tempPath);
        return {QString(), error};
    }
    QFile::remove(tempPath);
    return {QString(), QStringLiteral("no free number left")};
}

} // namespace capture
