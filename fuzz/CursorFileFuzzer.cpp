// Xcursor files of the user's cursor theme: the bounded read, the choice of the image and
// Xcursor's decoding of the bytes read.
#include "FuzzLog.h"
#include "FuzzScratch.h"
#include "platform/CursorFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzing::writeScratchFile(QStringLiteral("cursor"), data, size);
    const platform::CursorPicture picture = platform::cursorfile::readBounded(path, 24);
    if (!picture.isNull()
        && (picture.image.width() > int(platform::cursorfile::maxSide)
            || picture.image.height() > int(platform::cursorfile::maxSide)))
        __builtin_trap();
    return 0;
}
