#pragma once

#include <QString>
#include <QStringList>

// Renames that never destroy a stored file.
namespace store {

// Renames from -> to only when nothing exists at to (files and folders alike).
bool renameNoReplace(const QString &from, const QString &to);
// Swaps two existing entries of the same file system in one step; false where the file system
// cannot (the caller then falls back to something slower).
bool exchangePaths(const QString &first, const QString &second);

// A stored file that cannot be read is kept, not overwritten: before the store writes its
// replacement, the damaged file is renamed beside itself ("Data4.data.damaged-20240131-142501").
// Returns the new path; empty when there was nothing to move or the rename failed (both logged
// when something was there).
QString moveAside(const QString &path);

// The same for a file that has companions beside it, named by appending a suffix to its path
// (a database's "-journal", "-wal", "-shm"): each one that exists follows it under the same
// kept name, so the pair still belongs together. Returns the new path of the file; empty when it
// could not be moved, or when a companion could not follow (that companion is still at its old
// name, and nothing new may be put at path before it is gone).
QString moveAsideWithCompanions(const QString &path, const QStringList &companionSuffixes);

// The name a replacement for path is made under before it takes path's place,
// "<path>.new-<pid>-<8 hex>": the process id tells what a killed write left from one going on.
QString temporaryNameBeside(const QString &path);

} // namespace store
