// The destination and cursors folder records with any bytes.
#include "FuzzLog.h"
#include "FuzzScratch.h"

#include "platform/Bookmark.h"
#include "store/FolderRecord.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzing::writeScratchFile(QStringLiteral("Data5.data"), data, size);
    const auto record = store::readFolderRecord(path);
    // The two readers of the file must agree.
    if (record.has_value() != store::isFolderRecordFileReadable(path))
        std::abort();
    if (record)
        (void)platform::pathForBookmark(record->bookmark);
    return 0;
}
