// The settings snapshot folder: the colour archive and the list of texts, any bytes in each.
#include "FuzzLog.h"
#include "FuzzScratch.h"

#include "store/SettingsSnapshot.h"

#include <QDir>
#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString folder = fuzzing::scratchFolder() + QStringLiteral("/Settings");
    // Must come before the writes: opening a file does not create its parent folder, and
    // writeScratchFile aborts when the open fails.
    QDir().mkpath(folder);
    // A backslash followed by any other character ends this string, so the input ab\-cd gives "ab"
    // here and "cd" to texts; without such a pair, texts is empty.
    const std::string colors = input.ConsumeRandomLengthString(size);
    const std::string texts = input.ConsumeRemainingBytesAsString();
    fuzzing::writeScratchFile(QStringLiteral("Settings/data1.xml"),
                              QByteArray(colors.data(), qsizetype(colors.size())));
    fuzzing::writeScratchFile(QStringLiteral("Settings/data2.xml"),
                              QByteArray(texts.data(), qsizetype(texts.size())));
    (void)store::readSnapshot(folder);
    return 0;
}
