/*
 * Gives path-based readers a real file to open: the first use creates one temporary folder for the
 * process, and later calls write into or empty that same folder. Writing replaces only the named
 * file, so entries under other names stay until clearScratch runs.
 */
#include "FuzzScratch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace fuzzing {

namespace {

QString scratchParent()
{
    // A memory file system keeps runs fast; fall back to the usual temporary folder.
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                     : QDir::tempPath();
}

} // namespace

const QString &scratchFolder()
{
    // The static owner deletes the folder at normal process exit; an abort skips that and leaves
    // it behind.
    static const auto folder = std::make_unique<QTemporaryDir>(
        scratchParent() + QStringLiteral("/pointershot-fuzz-XXXXXX"));
    static const QString path = folder->path();
    return path;
}

void clearScratch()
{
    QDir dir(scratchFolder());
    const auto entries
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QString path = dir.filePath(entry);
        // QFile::remove fails on a directory, which is then deleted with its contents.
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
}

QString writeScratchFile(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort(); // the harness itself failed, not the reader
    // Leaving the function closes and flushes the file, so the caller can read the path at once.
    return path;
}

QString writeScratchFile(const QString &name, const QByteArray &bytes)
{
    return writeScratchFile(name, reinterpret_cast<const uint8_t *>(bytes.constData()),
                            size_t(bytes.size()));
}

} // namespace fuzzing
