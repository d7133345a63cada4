// A settings database file with any bytes, taken through the store's check and then read.
#include "FuzzScratch.h"

#include "store/SettingsDatabase.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::clearScratch();
    const store::TableSpec *const tables[]
        = {&store::windowsTable(), &store::preferencesTable(), &store::generalTable()};
    const store::TableSpec &spec = *tables[size % 3];
    const QString path = fuzzing::writeScratchFile(QStringLiteral("Data1.data"), data, size);
    const store::CreateResult result = store::openCreate(path, spec);
    if (result == store::CreateResult::Failed)
        return 0;
    // After the check the file is a sound database with every row of its table.
    const auto values = store::readValues(path, spec);
    if (!values || values->size() != spec.rowNames.size())
        std::abort();
    return 0;
}
