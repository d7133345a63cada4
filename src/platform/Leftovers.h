#pragma once

#include <QString>

// What is needed to tell a file left behind by a write that never finished (the process was
// killed) from one still being written: whether the process named in it runs, and whether the
// entry is this user's own of the kind the program makes.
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
