/*
 * Checks how presets are kept on disk: one property list of records, and a folder that holds a
 * colour file named by a preset's id. The id rules come first, because they decide which file
 * names can be built; then lists are written and read back, by the program and by Python, and
 * damaged files are read and written over. The tests tell three results of a read apart: no list
 * at all, an intact list, and a list of which only a part, or nothing, could be kept.
 */
#include "ExternalReaders.h"

#include "store/PresetList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace store;

namespace {

class PresetFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        presets = folder.filePath(QStringLiteral("Presets"));
        list = folder.filePath(QStringLiteral("Data4.data"));
        // Only the colour folder is made. The list file stays absent, which AMissingListIsNoList
        // relies on.
        ASSERT_TRUE(QDir().mkpath(presets));
    }
    QTemporaryDir folder;
    QString presets, list;
};

TEST(PresetIds, OnlyDigitsNameAColourFile)
{
    // The last two rows mark the length limit: 18 digits pass, 19 do not. A number of 18 digits
    // fits a signed 64-bit integer, while one of 19 may not.
    const struct
    {
        const char *id;
        bool accepted;
    } cases[] = {
        {"1700000000", true},
        {"0", true},
        {"", false},
        {"12a", false},
        {"../Data1.data", false},
        {"/etc/passwd", false},
        {"-5", false},
        {" 12", false},
        {"12 ", false},
        {"1.5", false},
        {"123456789012345678", true},
        {"1234567890123456789", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isPresetId(QLatin1String(c.id)), c.accepted) << c.id;
        // The path and the id check must agree: "../Data1.data" is refused and gives an empty
        // path, not "/p/../Data1.data".
        EXPECT_EQ(presetColorPath(QStringLiteral("/p"), QLatin1String(c.id)).isEmpty(), !c.accepted)
            << c.id;
    }
    EXPECT_EQ(presetColorPath(QStringLiteral("/a/Presets"), QStringLiteral("42")),
              QStringLiteral("/a/Presets/42"));
    // Non-ASCII digits are not ASCII digits.
    EXPECT_FALSE(isPresetId(QStringLiteral("\u0661\u0662")));
}

TEST_F(PresetFolder, TwoPresetsInOneSecondGetDifferentIds)
{
    QList<PresetRecord> records;
    const QString first = newPresetId(1700000000, records, presets);
    EXPECT_EQ(first, QStringLiteral("1700000000"));
    // No colour file is written for this id, so in the next call it is the record alone that takes
    // it.
    records << makePresetRecord(QStringLiteral("a"), first, 1, "0", "0", "10", "10");
    const QString second = newPresetId(1700000000, records, presets);
    EXPECT_EQ(second, QStringLiteral("1700000001"));

    // A colour file left behind by a preset that is gone also keeps its id taken.
    QFile stray(presets + QStringLiteral("/1700000001"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    // 1700000000 is taken by the record and 1700000001 by the stray file, since the second id was
    // never added to the records. The first number free in both places is 1700000002.
    EXPECT_EQ(newPresetId(1700000000, records, presets), QStringLiteral("1700000002"));
}

TEST_F(PresetFolder, RecordsRoundTripAndAnyReaderSeesTenTexts)
{
    // The second record holds corners that are no plain numbers, among them an empty one. They
    // must come back as the same texts, neither converted nor corrected.
    const QList<PresetRecord> records {
        makePresetRecord(QStringLiteral("Top strip"), QStringLiteral("1700000000"), 1,
                         QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("300"),
                         QStringLiteral("200")),
        makePresetRecord(QStringLiteral("  tab\there & <b>"), QStringLiteral("1700000001"), 4,
                         QStringLiteral("1e1"), QString(), QStringLiteral("abc"),
                         QStringLiteral("-5"))};
    ASSERT_TRUE(writePresetList(list, records));
    const auto read = readPresetList(list);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->intact);
    EXPECT_EQ(read->records, records);

    // The skip leaves the test here, so the program's own round trip above is checked even without
    // Python.
    if (!storetest::haveProgram(QStringLiteral("python3")))
        GTEST_SKIP() << "python3 missing";
    const char *script = R"(
import plistlib, sys
root = plistlib.load(open(sys.argv[1], 'rb'))
for record in root:
    assert all(isinstance(v, str) for v in record.values())
    print(sorted(record.keys()) == sorted(['name','tsecs','start','xpos','ypos','wid','hei','x1','x2','x3']),
          repr(record['name']), record['start'], record['x1'] + record['x2'] + record['x3'])
)";
    // Python's repr writes the tab as a backslash and a "t", hence the doubled backslash. "000" is
    // x1, x2 and x3 joined, each a "0" that makePresetRecord was not given.
    EXPECT_EQ(storetest::pythonOnFile(QLatin1String(script), list),
              QStringLiteral("True 'Top strip' 1 000\nTrue '  tab\\there & <b>' 4 000\n"));
}

TEST_F(PresetFolder, AnEmptyListIsAnEmptyArray)
{
    ASSERT_TRUE(writePresetList(list, {}));
    const auto read = readPresetList(list);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->records.isEmpty());
    // The flag sets a list that is truly empty apart from one that could not be read, which has no
    // records either.
    EXPECT_TRUE(read->intact);
    if (storetest::haveProgram(QStringLiteral("python3"))) {
        EXPECT_EQ(
            storetest::pythonOnFile(
                QStringLiteral("import plistlib,sys;print(plistlib.load(open(sys.argv[1],'rb')))"),
                list),
            QStringLiteral("[]\n"));
    }
}

TEST_F(PresetFolder, AMissingListIsNoList)
{
    EXPECT_FALSE(readPresetList(list));
}

TEST_F(PresetFolder, AMixedFileKeepsWhatItCanAndIsKeptAsideOnTheNextWrite)
{
    ASSERT_TRUE(storetest::copyFixture(QStringLiteral("presets-mixed.data"), list));
    const QByteArray original = storetest::fileBytes(list);
    const auto read = readPresetList(list);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->intact);
    ASSERT_EQ(read->records.size(), 2);
    EXPECT_EQ(read->records.at(0).value("name").toString(), QStringLiteral("Top strip"));
    EXPECT_EQ(read->records.at(0).value("tsecs").toString(), QStringLiteral("1700000000"));
    // The id that reaches outside "Presets" is dropped; a non-text corner reads as "0".
    EXPECT_EQ(read->records.at(1).value("tsecs").toString(), QString());
    EXPECT_EQ(read->records.at(1).value("start").toString(), QStringLiteral("0"));
    EXPECT_EQ(read->records.at(1).value("xpos").toString(), QStringLiteral("5"));
    EXPECT_EQ(read->records.at(1).value("hei").toString(), QString());

    // The list did not read as intact, so this write must first move the old file aside instead of
    // replacing its bytes.
    ASSERT_TRUE(writePresetList(list, read->records));
    const QStringList aside
        = storetest::entriesStartingWith(folder.path(), QStringLiteral("Data4.data.damaged-"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(storetest::fileBytes(folder.filePath(aside.first())), original);
    EXPECT_TRUE(readPresetList(list)->intact);
}

TEST_F(PresetFolder, UnreadableListsReadAsEmpty)
{
    for (const char *fixture :
         {"empty.data", "truncated-plist.data", "dictionary-root.data", "not-a-database.data"}) {
        SCOPED_TRACE(fixture);
        ASSERT_TRUE(storetest::copyFixture(QLatin1String(fixture), list));
        const auto read = readPresetList(list);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->records.isEmpty());
        EXPECT_FALSE(read->intact);
    }
}

TEST_F(PresetFolder, ColourFiles)
{
    // These fractions are exact in binary, so storing them need not round and the comparison can
    // be exact.
    const platform::ArchivedColor colour {0.25, 0.5, 0.75, 0.5};
    ASSERT_TRUE(writePresetColor(presets, QStringLiteral("1700000000"), colour));
    EXPECT_EQ(readPresetColor(presets, QStringLiteral("1700000000")), colour);
    EXPECT_FALSE(readPresetColor(presets, QStringLiteral("1700000001")));

    // A damaged colour file leaves the colour as it is.
    ASSERT_TRUE(storetest::copyFixture(QStringLiteral("truncated-archive.xml"),
                                       presets + QStringLiteral("/1700000002")));
    EXPECT_FALSE(readPresetColor(presets, QStringLiteral("1700000002")));

    removePresetColor(presets, QStringLiteral("1700000000"));
    EXPECT_FALSE(QFile::exists(presets + QStringLiteral("/1700000000")));
}

TEST_F(PresetFolder, AnIdFromAFileNeverReachesOutsidePresets)
{
    // The file lies next to "Presets", so joining "../Data1.data" to that folder would name
    // exactly this file.
    const QString victim = folder.filePath(QStringLiteral("Data1.data"));
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("settings");
    file.close();
    for (const char *id : {"../Data1.data", "..", "", "/"}) {
        // The removal reports nothing. Whether it touched anything shows after the loop, in the
        // file's bytes and in the folder itself, which "" and "/" would name.
        removePresetColor(presets, QLatin1String(id));
        EXPECT_FALSE(writePresetColor(presets, QLatin1String(id), {}));
        EXPECT_FALSE(readPresetColor(presets, QLatin1String(id)));
    }
    EXPECT_EQ(storetest::fileBytes(victim), QByteArray("settings"));
    EXPECT_TRUE(QDir(presets).exists());
}

} // namespace
