// Bookmarks as the folder records store them: opaque bytes from a file.
#include "FuzzLog.h"
#include "platform/Bookmark.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bookmark(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)platform::pathForBookmark(bookmark);
    return 0;
}
