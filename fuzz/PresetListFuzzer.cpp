// The preset list file with any bytes; the colour file of each listed preset is looked up.
#include "FuzzLog.h"
#include "FuzzScratch.h"

#include "store/PresetList.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzing::writeScratchFile(QStringLiteral("Data4.data"), data, size);
    const QString presets = fuzzing::scratchFolder() + QStringLiteral("/Presets");
    if (const auto list = store::readPresetList(path)) {
        for (const store::PresetRecord &record : list->records)
            (void)store::readPresetColor(presets, record.value(QStringLiteral("tsecs")).toString());
    }
    return 0;
}
