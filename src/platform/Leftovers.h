#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

// What is needed to tell a file left behind by a write that never finished (the process was
// killed) from one still being written: whether the process named in it runs, whether the
// entry is this user's own of the kind the program makes, and whether anybody holds it; and the
// one sweep of a folder's leftover files by that rule.
namespace platform {

// True while a process of this id runs, one of another user included; false for an id that
// cannot be one.
bool processRuns(qint64 pid);

// True when path itself (a link is not followed) is a regular file, or a folder, of this user.
bool isOwnFile(const QString &path);
bool isOwnFolder(const QString &path);

// True when a process holds a lock on the file at path (a link is not followed): a whole-file
// lock as the file writer takes on the file it writes, or a record lock as SQLite takes on a
// database in a transaction. A live writer is seen so even where its process id is not (another
// process-id namespace sharing the folder). False when nobody does or it cannot be opened.
bool isLocked(const QString &path);

// The files one kind of write leaves in a folder while it runs, and what the log calls them.
struct LeftoverFiles
{
    QStringList nameFilters; // for the folder's listing: ".*.part"
    // The names; the group named "pid" holds the writing process's id.
    QList<QRegularExpression> names;
    // The file whose lock tells that the write goes on, from the name's match; the leftover
    // itself when unset.
    std::function<QString(const QString &leftover, const QRegularExpressionMatch &)> heldAt;
    QString leftBy; // "a write": "removed <path>, left by a write that was never finished"
    const QLoggingCategory &(*log)();
};

// Removes, with a log line each, the files of the folder named as the kind names them that are
// this user's (not a link, not a folder), whose process no longer runs and that nobody holds
// locked: what writes killed halfway left. One listing of the folder.
void removeLeftoverFiles(const QString &folder, const LeftoverFiles &kind);

// An exclusive lock on a folder, held while the object lives; the system lets it go when the
// process ends, however it ends. A folder being written is locked by its writer, so a process
// that can take the lock knows nobody writes there, whatever process ids it can see.
class FolderLock
{
public:
    // Takes the lock without waiting; not held when another holds it or the file system has no
    // locks (a link is not followed).
    explicit FolderLock(const QString &path);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace platform
