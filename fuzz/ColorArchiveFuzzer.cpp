// Colour archives (the snapshot's colours and each preset's colour file), any bytes.
#include "FuzzLog.h"
#include "FuzzScratch.h"

#include "platform/KeyedArchive.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzing::writeScratchFile(QStringLiteral("colors.data"), data, size);
    if (const auto colors = platform::readColorArchive(path)) {
        for (const platform::ArchivedColor &color : *colors) {
            // The colour wells take these as they are: nothing outside 0..1 may come through.
            for (const double component : {color.red, color.green, color.blue, color.alpha}) {
                if (!(component >= 0 && component <= 1))
                    std::abort();
            }
        }
    }
    return 0;
}
