// A settings database file with any bytes: read and updated as it is (a file changed while the
// program runs), and taken through the store's check, then read and updated.
#include "FuzzLog.h"
#include "FuzzScratch.h"

#include "store/SettingsDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace {

const store::TableSpec &tableFor(const uint8_t *data, size_t size)
{
    const store::TableSpec *const tables[]
        = {&store::windowsTable(), &store::preferencesTable(), &store::generalTable()};
    // The table the file's schema names, so a sound database is checked against its own table
    // and its mutants meet the check deep inside; the length picks one otherwise.
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    for (const store::TableSpec *spec : tables) {
        if (bytes.find(std::string(" ") + spec->table + " ") != std::string_view::npos)
            return *spec;
    }
    return *tables[size % 3];
}

// The page size a database header states; 0 when the bytes do not start like a database.
size_t pageSize(const uint8_t *data, size_t size)
{
    if (size < 100 || std::memcmp(data, "SQLite format 3", 16) != 0)
        return 0;
    const size_t stated = size_t(data[16]) << 8 | data[17];
    const size_t bytes = stated == 1 ? 65536 : stated;
    return bytes >= 512 && (bytes & (bytes - 1)) == 0 ? bytes : 0;
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

// Most mutations of a database change bytes inside one of its pages and keep the file's length,
// so SQLite still opens it and the check meets damage in a table, an index or the schema instead
// of at the header; the rest are libFuzzer's own.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize,
                                          unsigned int seed)
{
    std::minstd_rand random(seed);
    const size_t page = pageSize(data, size);
    if (page == 0 || size < page || random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const size_t pages = size / page;
    const size_t first = size_t(random() % pages) * page;
    // Within the page, a stretch of up to 64 bytes: small changes keep the rest of it sound.
    const size_t offset = first + size_t(random() % page);
    const size_t length = std::min<size_t>(1 + random() % 64, size - offset);
    LLVMFuzzerMutate(data + offset, length, length);
    return size;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::clearScratch();
    const store::TableSpec &spec = tableFor(data, size);
    const qsizetype position = qsizetype(size % size_t(spec.rowNames.size()));
    const QString &field = spec.rowNames.at(position);
    const QString value = QStringLiteral("fuzz");

    // Whatever the file's schema runs on a read or an update, both end.
    const QString asItIs = fuzzing::writeScratchFile(QStringLiteral("Data0.data"), data, size);
    (void)store::readValues(asItIs, spec);
    (void)store::updateValue(asItIs, spec, value, field);

    const QString path = fuzzing::writeScratchFile(QStringLiteral("Data1.data"), data, size);
    const store::CreateResult result = store::openCreate(path, spec);
    if (result == store::CreateResult::Failed)
        return 0;
    // After the check the file is a sound database with every row of its table, and an update
    // of one of them is stored.
    const auto values = store::readValues(path, spec);
    if (!values || values->size() != spec.rowNames.size())
        std::abort();
    if (store::updateValue(path, spec, value, field) != store::UpdateResult::Written)
        std::abort();
    const auto updated = store::readValues(path, spec);
    if (!updated || updated->value(position) != value)
        std::abort();
    return 0;
}
