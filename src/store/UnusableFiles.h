#pragma once

#include <QList>
#include <QString>

// The stored files that could not be used as they are, gathered where that is found out, so that
// the start-up can tell the user once instead of leaving it to the log.
namespace store {

enum class Unusable {
    KeptAside, // damaged, and moved beside itself under keptAs; defaults (or what could still be
               // read) took its place
    Damaged, // read as defaults; the file is kept aside when it is next written
    Busy, // held by another program: left as it is, its values not read or not yet written
    NotAFile, // a folder or another entry where the file belongs: nothing is stored there
    NotStored, // missing or unopenable, and no file could be made: nothing is stored there
};

struct UnusableFile
{
    Unusable why;
    QString path;
    QString keptAs; // the kept name, for KeptAside
};

// While one lives, the files noted on its thread are gathered in it (the start-up holds one
// around its steps). Gatherings nest: the innermost one gets the notes.
class UnusableFiles
{
public:
    UnusableFiles();
    ~UnusableFiles();
    UnusableFiles(const UnusableFiles &) = delete;
    UnusableFiles &operator=(const UnusableFiles &) = delete;

    // One entry a path, in the order first noted. A file kept aside after it was read as damaged
    // is told as kept aside.
    const QList<UnusableFile> &found() const { return files; }

private:
    friend void noteUnusableFile(Unusable why, const QString &path, const QString &keptAs);
    QList<UnusableFile> files;
    UnusableFiles *outer;
};

// Tells the thread's gathering, if one lives, that the file could not be used as it is.
void noteUnusableFile(Unusable why, const QString &path, const QString &keptAs = {});

} // namespace store
