/*
 * Keeps a stack of gatherings for each thread, linked through outer, so they must end in the
 * reverse order of their start.
 */
#include "store/UnusableFiles.h"

namespace store {

namespace {

thread_local UnusableFiles *gathering = nullptr;

} // namespace

UnusableFiles::UnusableFiles() : outer(gathering)
{
    gathering = this;
}

UnusableFiles::~UnusableFiles()
{
    gathering = outer;
}

void noteUnusableFile(Unusable why, const QString &path, const QString &keptAs)
{
    if (!gathering || path.isEmpty())
        return;
    for (UnusableFile &file : gathering->files) {
        if (file.path != path)
            continue;
        // Only KeptAside replaces an earlier entry, in its old position; another reason noted
        // later is dropped.
        if (why == Unusable::KeptAside)
            file = {why, path, keptAs};
        return;
    }
    gathering->files << UnusableFile {why, path, keptAs};
}

} // namespace store
