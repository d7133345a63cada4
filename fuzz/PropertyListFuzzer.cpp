// Property-list files as the store finds them on disk: XML or binary, any bytes.
#include "FuzzLog.h"
#include "FuzzScratch.h"

#include "platform/PropertyList.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzing::writeScratchFile(QStringLiteral("list.plist"), data, size);
    if (const auto value = platform::readPropertyList(path)) {
        // Whatever was read can be written back out.
        platform::writePropertyList(fuzzing::scratchFolder() + QStringLiteral("/copy.plist"),
                                    *value);
    }
    return 0;
}
