#include "ExternalReaders.h"
#include "TestSupport.h"

#include "store/FolderRecord.h"
#include "store/PresetList.h"
#include "store/SettingsSnapshot.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

using namespace store;

namespace {

// Binary property lists whose shared references stand for far more than any reader may build,
// put in the place of each stored property-list file. Every one must read at once as its
// defaults, saying why in the log, and the next write of that file must keep the hostile file
// aside, byte for byte. Each case runs in a child with little memory to spare, so a reader that
// expands the file fails the test instead of taking the machine.
struct ExpandingFixture
{
    const char *name; // below the platform fixtures
    const char *logged; // what the log says of it
};

const ExpandingFixture expandingFixtures[] = {
    // A few hundred bytes that stand for 2^61 - 1 values.
    {"shared-references.bplist", "property list of more than 262144 values once expanded: "},
    // About 166 KB that stand for over 6 GB of text.
    {"shared-text.bplist",
     "property list of more than 16777216 bytes of text and data once expanded: "},
};

struct ExpandingCase
{
    const char *name;
    const char *file; // below the data folder
    const char *keptPrefix; // what the file is renamed to when kept aside, below the folder
    std::function<bool(const QString &folder)> readsAsDefaults;
    std::function<bool(const QString &folder)> writeReplacement; // null: no write replaces it
};

const QString presetId = QStringLiteral("1700000000");

const ExpandingCase expandingCases[] = {
    {"preset list", "Data4.data", "Data4.data.damaged-",
     [](const QString &folder) {
         const auto read = readPresetList(folder + QStringLiteral("/Data4.data"));
         return read && read->records.isEmpty() && !read->intact;
     },
     [](const QString &folder) {
         return writePresetList(folder + QStringLiteral("/Data4.data"), {});
     }},
    {"destination record", "Data5.data", "Data5.data.damaged-",
     [](const QString &folder) {
         const QString file = folder + QStringLiteral("/Data5.data");
         return !readFolderRecord(file) && !isFolderRecordFileReadable(file);
     },
     [](const QString &folder) {
         return writeFolderRecord(folder + QStringLiteral("/Data5.data"),
                                  {QStringLiteral("/tmp"), {}});
     }},
    {"cursor folder record", "Data3.data", "Data3.data.damaged-",
     [](const QString &folder) {
         return !readFolderRecord(folder + QStringLiteral("/Data3.data"));
     },
     [](const QString &folder) {
         return writeFolderRecord(folder + QStringLiteral("/Data3.data"),
                                  {QStringLiteral("/tmp"), {}});
     }},
    // A preset's colour file is only ever written under a new id: nothing replaces it.
    {"preset colour", "Presets/1700000000", nullptr,
     [](const QString &folder) {
         return !readPresetColor(folder + QStringLiteral("/Presets"), presetId);
     },
     nullptr},
    {"snapshot colours", "Settings/data1.xml", "Settings.damaged-",
     [](const QString &folder) {
         const DecodedSnapshot read = readSnapshot(folder + QStringLiteral("/Settings"));
         return !read.colorsIntact && read.colors == SnapshotColors();
     },
     [](const QString &folder) {
         return writeSnapshot(folder + QStringLiteral("/Settings"), {}, {});
     }},
    {"snapshot texts", "Settings/data2.xml", "Settings.damaged-",
     [](const QString &folder) {
         const DecodedSnapshot read = readSnapshot(folder + QStringLiteral("/Settings"));
         return !read.valuesIntact && read.values == SnapshotValues();
     },
     [](const QString &folder) {
         return writeSnapshot(folder + QStringLiteral("/Settings"), {}, {});
     }},
};

enum Outcome { Sound, NotPlaced, NotDefaults, NotLogged, NotWritten, NotKept, KeptAltered };

Outcome readThenReplace(const ExpandingCase &c, const ExpandingFixture &f, const QString &folder)
{
    const QString file = folder + QLatin1Char('/') + QLatin1String(c.file);
    QDir().mkpath(QFileInfo(file).path());
    if (!storetest::copyFixture(QStringLiteral("../platform/") + QLatin1String(f.name), file))
        return NotPlaced;
    const QByteArray original = storetest::fileBytes(file);
    ::testing::internal::CaptureStderr();
    const bool defaults = c.readsAsDefaults(folder);
    const std::string log = ::testing::internal::GetCapturedStderr();
    if (!defaults)
        return NotDefaults;
    if (log.find(f.logged + file.toStdString()) == std::string::npos)
        return NotLogged;
    if (!c.writeReplacement)
        return storetest::fileBytes(file) == original ? Sound : KeptAltered;
    if (!c.writeReplacement(folder))
        return NotWritten;
    const QString keptName = QLatin1String(c.keptPrefix);
    const QString keptFolder = QFileInfo(folder + QLatin1Char('/') + keptName).path();
    const QStringList kept
        = storetest::entriesStartingWith(keptFolder, QFileInfo(keptName).fileName());
    if (kept.size() != 1)
        return NotKept;
    QString keptFile = keptFolder + QLatin1Char('/') + kept.first();
    if (QFileInfo(keptFile).isDir())
        keptFile += QLatin1Char('/') + QFileInfo(file).fileName();
    return storetest::fileBytes(keptFile) == original ? Sound : KeptAltered;
}

TEST(ExpandingFiles, ReadAsDefaultsAndAreKeptAsideOnTheNextWrite)
{
    for (const ExpandingFixture &f : expandingFixtures) {
        for (const ExpandingCase &c : expandingCases) {
            SCOPED_TRACE(std::string(c.name) + ", " + f.name);
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const int outcome = testsupport::runBounded(
                [&] { return int(readThenReplace(c, f, folder.path())); }, 512 << 20, 60);
            EXPECT_EQ(outcome, int(Sound));
        }
    }
}

} // namespace
