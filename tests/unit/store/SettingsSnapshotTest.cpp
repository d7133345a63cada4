/*
 * Tests how a settings snapshot becomes 29 texts and six archived colours, and how both are read
 * back from memory and from a folder on disk. The first tests call the encoders and decoders
 * directly, with sample() as the common input whose values can be told from the defaults. The
 * later ones share a fixture with a temporary root and a settings path in it, and run
 * writeSnapshot and readSnapshot against real files. They also look at what stands beside the
 * settings folder, because saving must leave no staging folder of its own there and must set a
 * damaged snapshot aside.
 */
#include "ExternalReaders.h"

#include "TestSupport.h"
#include "platform/Leftovers.h"
#include "store/SettingsSnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace store;

namespace {

// Gives each field a value other than its default, so a position that is dropped or left unread
// shows up in a comparison. Neighbouring positions differ as well, so two of them swapped would be
// noticed. The preset index 2 is written but not read back, so tests that compare a whole decoded
// snapshot must reset it first.
SnapshotValues sample()
{
    SnapshotValues v;
    v.mouseState = 1;
    v.cursorIndex = 20;
    v.glowState = 1;
    v.glowIndex = 7;
    v.glowSize = QStringLiteral("48");
    v.outlineWidth = QStringLiteral("2.0");
    v.formatIndex = 2;
    v.qualityIndex = 3;
    v.baseName = QStringLiteral("shot");
    v.writeState = 1;
    v.presetIndex = 2;
    v.cornerIndex = 4;
    v.xOffset = QStringLiteral("10");
    v.yOffset = QStringLiteral("20");
    v.clipWidth = QStringLiteral("300");
    v.clipHeight = QStringLiteral("200");
    v.clipState = 1;
    v.scaleIndex = 3;
    v.delayState = 1;
    v.delayIndex = 29;
    v.overrideState = 1;
    v.pointX = QStringLiteral("640.5");
    v.pointY = QStringLiteral("480");
    v.shadowSize = QStringLiteral("5.0");
    return v;
}

// Wraps the texts as decodeSnapshot expects them: a list whose elements are variants holding
// strings. The element type matters, since an integer in a position that is read counts as damage.
QVariantList asVariants(const QStringList &texts)
{
    QVariantList list;
    for (const QString &text : texts)
        list << text;
    return list;
}

// The last five texts are fillers that repeat pointY, here 480 at position 22 and again at
// positions 24 to 28.
TEST(SnapshotTexts, EveryPositionInOrder)
{
    const QStringList texts = encodeSnapshot(sample());
    ASSERT_EQ(texts.size(), 29);
    const QStringList expected {"1",    "20",  "1",   "7",   "48", "2.0",   "2",   "3",
                                "shot", "1",   "2",   "4",   "10", "20",    "300", "200",
                                "1",    "3",   "1",   "29",  "1",  "640.5", "480", "5.0",
                                "480",  "480", "480", "480", "480"};
    EXPECT_EQ(texts, expected);
}

// Whole snapshots against texts written out by hand: every position, empty texts as "0",
// the filler positions repeating position 22.
TEST(SnapshotTexts, KnownValuesGiveTheirTexts)
{
    SnapshotValues emptyTexts;
    emptyTexts.mouseState = 1;
    emptyTexts.cursorIndex = 2;
    emptyTexts.glowState = 1;
    emptyTexts.glowIndex = 3;
    // The four texts whose defaults are not empty (24, 0.0, 0 and 0.0) have to be cleared by hand.
    // The clip and point texts are not set here and still come out as "0".
    emptyTexts.glowSize = QString();
    emptyTexts.outlineWidth = QString();
    emptyTexts.formatIndex = 4;
    emptyTexts.qualityIndex = 5;
    emptyTexts.baseName = QString();
    emptyTexts.writeState = 1;
    emptyTexts.presetIndex = 6;
    emptyTexts.cornerIndex = 7;
    emptyTexts.clipState = 1;
    emptyTexts.scaleIndex = 8;
    emptyTexts.delayState = 1;
    emptyTexts.delayIndex = 9;
    emptyTexts.overrideState = 1;
    emptyTexts.shadowSize = QString();

    // Expected texts are literals rather than results of the encoder, so a changed default or a
    // shifted position fails here even if encoder and decoder change together.
    const struct
    {
        const char *name;
        SnapshotValues values;
        QStringList texts;
    } cases[] = {
        {"the defaults of the controls",
         SnapshotValues(),
         {"0", "0", "0", "0", "24", "0.0", "0", "0", "0",   "0", "0", "0", "0", "0", "0",
          "0", "0", "0", "0", "4",  "0",   "0", "0", "0.0", "0", "0", "0", "0", "0"}},
        {"every text empty", emptyTexts, {"1", "2", "1", "3", "0", "0", "4", "5", "0", "1",
                                          "6", "7", "0", "0", "0", "0", "1", "8", "1", "9",
                                          "1", "0", "0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeSnapshot(c.values), c.texts);
    }
}

// Empty texts are written as "0"; on reading, "0" gives the empty text back except for the two
// clip offsets, which keep "0".
TEST(SnapshotTexts, ZeroAndEmptyAsymmetry)
{
    // Ties a position in the written list to the field it comes from. The member pointer lets one
    // loop set and read back any of the ten text fields.
    const struct
    {
        int position;
        QString SnapshotValues::*field;
        bool zeroBecomesEmpty;
    } cases[] = {
        {4, &SnapshotValues::glowSize, true},    {5, &SnapshotValues::outlineWidth, true},
        {8, &SnapshotValues::baseName, true},    {12, &SnapshotValues::xOffset, false},
        {13, &SnapshotValues::yOffset, false},   {14, &SnapshotValues::clipWidth, true},
        {15, &SnapshotValues::clipHeight, true}, {21, &SnapshotValues::pointX, true},
        {22, &SnapshotValues::pointY, true},     {23, &SnapshotValues::shadowSize, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        // Both spellings are written the same way, so reading cannot tell them apart. An empty
        // glowSize and a glowSize of "0" both come back empty, while an empty xOffset comes back
        // as "0".
        for (const QString &typed : {QString(), QStringLiteral("0")}) {
            // Starting from a fresh sample changes one field at a time. For pointY the fillers
            // change too, as they copy it.
            SnapshotValues values = sample();
            values.*c.field = typed;
            const QStringList texts = encodeSnapshot(values);
            EXPECT_EQ(texts.at(c.position), QStringLiteral("0"));
            DecodedSnapshot decoded;
            decodeSnapshot(asVariants(texts), decoded);
            // A "0" standing for an empty text is an ordinary value and must not mark the snapshot
            // as damaged.
            EXPECT_TRUE(decoded.valuesIntact);
            EXPECT_EQ(decoded.values.*c.field,
                      c.zeroBecomesEmpty ? QString() : QStringLiteral("0"));
        }
    }
}

// The sample's preset index 2 is written at position 10, yet the decoded value stays at the
// default. All other fields must survive unchanged, and the skipped position does not count as
// damage.
TEST(SnapshotTexts, RoundTripSkipsThePresetIndex)
{
    DecodedSnapshot decoded;
    decodeSnapshot(asVariants(encodeSnapshot(sample())), decoded);
    SnapshotValues expected = sample();
    expected.presetIndex = SnapshotValues().presetIndex;
    EXPECT_EQ(decoded.values, expected);
    EXPECT_TRUE(decoded.valuesIntact);
}

// Numbers are read from the start of the text: "17abc" gives 17, and "x", which has no leading
// digits, gives 0. Values are not clamped, so a state of 2 and an index of -3 come through as
// written.
TEST(SnapshotTexts, StatesAndIndexesReadTheirLeadingNumber)
{
    QStringList texts = encodeSnapshot(SnapshotValues());
    texts[0] = QStringLiteral("2");
    texts[1] = QStringLiteral("17abc");
    texts[3] = QStringLiteral("x");
    texts[19] = QStringLiteral("-3");
    DecodedSnapshot decoded;
    decodeSnapshot(asVariants(texts), decoded);
    EXPECT_EQ(decoded.values.mouseState, 2);
    EXPECT_EQ(decoded.values.cursorIndex, 17);
    EXPECT_EQ(decoded.values.glowIndex, 0);
    EXPECT_EQ(decoded.values.delayIndex, -3);
}

TEST(SnapshotTexts, DamagedTextsTakeTheDefaultsOfTheirControls)
{
    // Pins the defaults as literals first, because the table below relies on them.
    const SnapshotValues defaults;
    EXPECT_EQ(defaults.glowSize, QStringLiteral("24"));
    EXPECT_EQ(defaults.baseName, QStringLiteral("0"));
    EXPECT_EQ(defaults.delayIndex, 4);

    // Damage costs only the positions it touches. The short list still yields 1 and 3, and the
    // positions after them take defaults. In the last row the integer 1 is refused although it
    // would convert, so mouseState is 0; the text "3" beside it is read, and the byte array 48 is
    // refused, leaving glowSize at 24. Plain literals in these lists become strings inside the
    // variants.
    const struct
    {
        const char *name;
        QVariant root;
        int mouseState;
        int cursorIndex;
        QString glowSize;
    } cases[] = {
        {"not an array", QVariantMap {{"a", "1"}}, 0, 0, QStringLiteral("24")},
        {"nothing", QVariant(), 0, 0, QStringLiteral("24")},
        {"short", QVariantList {"1", "3"}, 1, 3, QStringLiteral("24")},
        {"wrong types", QVariantList {1, "3", "0", "0", QByteArray("48")}, 0, 3,
         QStringLiteral("24")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DecodedSnapshot decoded;
        decodeSnapshot(c.root, decoded);
        EXPECT_FALSE(decoded.valuesIntact);
        EXPECT_EQ(decoded.values.mouseState, c.mouseState);
        EXPECT_EQ(decoded.values.cursorIndex, c.cursorIndex);
        EXPECT_EQ(decoded.values.glowSize, c.glowSize);
        EXPECT_EQ(decoded.values.delayIndex, 4);
        EXPECT_EQ(decoded.values.baseName, QStringLiteral("0"));
    }
}

// Positions 4 and 5 of the archived list are copies of glowFill. With only the first two colours
// left, glowOutline is still read, clip falls back to its default and the result is marked as not
// intact.
TEST(SnapshotColours, SixColoursTheLastTwoRepeatTheFirst)
{
    const SnapshotColors colours {{0.1, 0.2, 0.3, 1}, {1, 0, 0, 0.5}, {0, 0, 1, 1}, {0, 0, 0, 1}};
    const auto archived = encodeSnapshotColors(colours);
    // Has to stop the test on failure, since at(4) and at(5) below need six elements.
    ASSERT_EQ(archived.size(), 6);
    EXPECT_EQ(archived.at(4), colours.glowFill);
    EXPECT_EQ(archived.at(5), colours.glowFill);

    DecodedSnapshot decoded;
    decodeSnapshotColors(archived, decoded);
    EXPECT_EQ(decoded.colors, colours);
    EXPECT_TRUE(decoded.colorsIntact);

    DecodedSnapshot shortOne;
    decodeSnapshotColors(archived.mid(0, 2), shortOne);
    EXPECT_FALSE(shortOne.colorsIntact);
    EXPECT_EQ(shortOne.colors.glowOutline, colours.glowOutline);
    EXPECT_EQ(shortOne.colors.clip, SnapshotColors().clip);
}

// Gives each test its own temporary root, which is deleted with the fixture object. The settings
// path inside it is only a name at first: writeSnapshot creates the folder, or the test does so
// before placing its own files.
class SnapshotFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running with an unusable root.
        ASSERT_TRUE(root.isValid());
        settings = root.filePath(QStringLiteral("Settings"));
    }
    // Lists files and folders directly under the root. Staging and damaged folders have names
    // starting with "Settings.", not with a dot, so they appear here although hidden entries are
    // left out.
    QStringList rootEntries() const
    {
        return QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    QTemporaryDir root;
    QString settings;
};

TEST_F(SnapshotFolder, WrittenFilesReadBackAndAnyReaderSeesThem)
{
    const SnapshotColors colours {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0.5, 0.25, 0, 0.75}};
    ASSERT_TRUE(writeSnapshot(settings, sample(), colours));
    // The parentheses around the list are needed: the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(QDir(settings).entryList(QDir::Files), (QStringList {"data1.xml", "data2.xml"}));
    // The settings folder alone may remain, so the save has cleared its own staging folder.
    EXPECT_EQ(rootEntries(), QStringList {QStringLiteral("Settings")});

    const DecodedSnapshot read = readSnapshot(settings);
    EXPECT_TRUE(read.valuesIntact);
    EXPECT_TRUE(read.colorsIntact);
    EXPECT_EQ(read.colors, colours);
    EXPECT_EQ(read.values.pointX, sample().pointX);

    // The checks above have already run by now, so a machine without Python loses only the ones
    // made by an independent parser.
    if (!storetest::haveProgram(QStringLiteral("python3")))
        GTEST_SKIP() << "python3 missing";
    // Prints the first five bytes to show the file is XML, then the length, whether all items are
    // strings, the base name at position 8, and whether the items from 24 on are exactly five
    // copies of position 22.
    const char *texts = R"(
import plistlib, sys
data = open(sys.argv[1], 'rb').read()
root = plistlib.loads(data)
print(data[:5].decode(), len(root), all(isinstance(t, str) for t in root), root[8], root[24:] == [root[22]] * 5)
)";
    EXPECT_EQ(storetest::pythonOnFile(QLatin1String(texts), settings + "/data2.xml"),
              QStringLiteral("<?xml 29 True shot True\n"));
    // The colour file is a binary property list despite its .xml name. The script follows the
    // archive's own references: the root entry under $top holds an index into $objects, and the
    // array found there must list six colours.
    const char *archive = R"(
import plistlib, sys
data = open(sys.argv[1], 'rb').read()
root = plistlib.loads(data)
objects = root['$objects']
array = objects[root['$top']['root'].data]
print(data[:8].decode(), root['$archiver'], len(array['NS.objects']))
)";
    EXPECT_EQ(storetest::pythonOnFile(QLatin1String(archive), settings + "/data1.xml"),
              QStringLiteral("bplist00 NSKeyedArchiver 6\n"));
}

// The stray file shows that a save replaces the folder as a whole. If the two data files were
// merely overwritten in place, stray.txt would still be listed afterwards.
TEST_F(SnapshotFolder, SavingAgainReplacesTheWholeSnapshot)
{
    ASSERT_TRUE(writeSnapshot(settings, SnapshotValues(), SnapshotColors()));
    QFile extra(settings + QStringLiteral("/stray.txt"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.close();

    ASSERT_TRUE(writeSnapshot(settings, sample(), SnapshotColors()));
    EXPECT_EQ(readSnapshot(settings).values.baseName, QStringLiteral("shot"));
    EXPECT_EQ(QDir(settings).entryList(QDir::Files), (QStringList {"data1.xml", "data2.xml"}));
    EXPECT_EQ(rootEntries(), QStringList {QStringLiteral("Settings")});
}

TEST_F(SnapshotFolder, SavingRemovesOnlyStagingFoldersOfSavesThatNeverFinished)
{
    // The cleanup decides by the process id in a folder's name, so the table needs one id that no
    // longer runs and one that surely does, the test's own.
    const QString ended = QString::number(testsupport::endedProcessId());
    const QString running = QString::number(QCoreApplication::applicationPid());
    constexpr int fresh = 0, twoDays = 2 * 24 * 60 * 60, twoHours = 2 * 60 * 60;
    struct Case
    {
        QString name;
        bool folder;
        int age; // seconds since its last change
        bool removed;
    };
    // With an id in the name, the process decides: an ended one's folder goes even when fresh, a
    // running one's stays even after two days. Without an id, age decides: two days is old enough,
    // two hours is not. The rest must stay whatever their age: plain files, another base name,
    // "old" instead of "new", capital hex digits, a trailing suffix, a missing id, and endings
    // that are not eight hex digits.
    const Case cases[] = {
        {"Settings.new-" + ended + "-0badcafe", true, fresh, true},
        {"Settings.new-" + running + "-1badcafe", true, twoDays, false},
        {"Settings.new-2badcafe", true, twoDays, true}, // an earlier version's
        {"Settings.new-3badcafe", true, twoHours, false},
        {"Settings.new-" + ended + "-4badcafe", false, twoDays, false},
        {"Settings.new-4badcafe", false, twoDays, false},
        {"Other.new-" + ended + "-5badcafe", true, twoDays, false},
        {"Settings.old-" + ended + "-6badcafe", true, twoDays, false},
        {"Settings.new-" + ended + "-7BADCAFE", true, twoDays, false},
        {"Settings.new-" + ended + "-8badcafe.kept", true, twoDays, false},
        {"Settings.new-" + ended + "-notes", true, twoDays, false},
        {"Settings.new-9badcaf", true, twoDays, false},
        {"Settings.new--abadcafe", true, twoDays, false},
        {"Settings.new-" + ended + "-badcafe", true, twoDays, false},
    };
    const QDir parent(root.path());
    for (const Case &c : cases) {
        const QString path = parent.filePath(c.name);
        // A folder gets a file inside, so removing it has to cope with content. For a plain-file
        // case the path itself is the file.
        const QString inside = c.folder ? path + QStringLiteral("/data2.xml") : path;
        ASSERT_TRUE(!c.folder || parent.mkdir(c.name));
        QFile file(inside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // The times are set last because creating a file inside a folder updates that folder's
        // modification time, which would make an old folder look fresh.
        const timespec changed[2] = {{time(nullptr) - c.age, 0}, {time(nullptr) - c.age, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), changed, 0), 0);
    }
    // Of an ended process as this one sees it, but locked: a save that another process still
    // runs (in another process-id namespace, on another machine sharing the folder).
    const QString locked = "Settings.new-" + ended + "-cbadcafe";
    ASSERT_TRUE(parent.mkdir(locked));
    // The lock is held until the end of the test, so it is still in force during the save below.
    // Letting it go earlier would leave a folder of an ended process, which the save removes.
    const platform::FolderLock writing(parent.filePath(locked));
    ASSERT_TRUE(writing.held());

    ASSERT_TRUE(writeSnapshot(settings, sample(), SnapshotColors()));

    // The locked folder stays although the id in its name has ended.
    QStringList expected {QStringLiteral("Settings"), locked};
    for (const Case &c : cases) {
        EXPECT_EQ(QFileInfo::exists(parent.filePath(c.name)), !c.removed) << c.name.toStdString();
        if (!c.removed)
            expected << c.name;
    }
    // Both lists are sorted the same way, so only their content counts. This comparison also
    // catches entries that no case names, such as a staging folder left by the save itself.
    QStringList left = rootEntries();
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(readSnapshot(settings).values.baseName, QStringLiteral("shot"));
}

// A folder the user may not write to holds the snapshot: the write fails and leaves it as it was,
// with nothing beside it. Root passes every permission check: the write runs in a child as an
// ordinary user, who owns the snapshot itself.
TEST_F(SnapshotFolder, AFailedWriteLeavesTheOldSnapshot)
{
    ASSERT_TRUE(writeSnapshot(settings, sample(), SnapshotColors()));
    const std::optional<testsupport::UserIds> user = testsupport::ordinaryUser();
    if (!user)
        GTEST_SKIP() << "no ordinary user to run as";
    // Ownership goes to the user so that the settings folder itself is no obstacle; only the
    // missing write permission on the root, set next, makes the save fail.
    ASSERT_TRUE(testsupport::handOver(root.path(), *user));
    // Without write permission on the root nothing can be created, renamed or removed directly in
    // it, while reading and entering it still work.
    ASSERT_TRUE(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::ExeOwner));
    // The child can hand back only a number, so 1 stands for a save reported as done and 0 for the
    // expected refusal.
    const int outcome = testsupport::runAs(
        *user, [&] { return writeSnapshot(settings, SnapshotValues(), SnapshotColors()) ? 1 : 0; });
    // Write permission returns before the checks, so that the temporary root can be deleted even
    // if one of them fails.
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(outcome, 0) << "the write was told as done";
    EXPECT_EQ(rootEntries(), QStringList {QStringLiteral("Settings")});
    // The old values are expected, with the preset index at 0 because reading skips it.
    EXPECT_EQ(readSnapshot(settings).values, [] {
        SnapshotValues v = sample();
        v.presetIndex = 0;
        return v;
    }());
}

// Reading damaged files gives defaults and clears the intact flags. The next save then moves the
// old folder to a name starting with "Settings.damaged-" before the new snapshot takes its place.
// A missing colour file counts as not intact too, as the rows without one show.
TEST_F(SnapshotFolder, DamagedSnapshotsReadAsDefaultsAndAreKeptAside)
{
    const struct
    {
        const char *name;
        const char *colours; // fixture for data1.xml, or null to leave it out
        const char *texts; // fixture for data2.xml
        bool coloursIntact;
        bool textsIntact;
    } cases[] = {
        {"short texts", nullptr, "snapshot-short.xml", false, false},
        {"truncated archive", "truncated-archive.xml", "snapshot-short.xml", false, false},
        {"empty files", "empty.data", "empty.data", false, false},
        {"texts are a dictionary", nullptr, "dictionary-root.data", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the whole root, including the folder set aside by the previous row; otherwise the
        // count of exactly one below would fail from the second row on.
        QDir(root.path()).removeRecursively();
        QDir().mkpath(settings);
        if (c.colours) {
            ASSERT_TRUE(
                storetest::copyFixture(QLatin1String(c.colours), snapshotColorsPath(settings)));
        }
        ASSERT_TRUE(storetest::copyFixture(QLatin1String(c.texts), snapshotTextsPath(settings)));
        // Taken before the save, to prove later that the folder set aside holds the same bytes and
        // not a rewritten copy.
        const QByteArray original = storetest::fileBytes(snapshotTextsPath(settings));

        const DecodedSnapshot read = readSnapshot(settings);
        EXPECT_EQ(read.colorsIntact, c.coloursIntact);
        EXPECT_EQ(read.valuesIntact, c.textsIntact);
        EXPECT_EQ(read.colors, SnapshotColors());
        EXPECT_EQ(read.values.delayIndex, 4);

        ASSERT_TRUE(writeSnapshot(settings, sample(), SnapshotColors()));
        const QStringList aside
            = storetest::entriesStartingWith(root.path(), QStringLiteral("Settings.damaged-"));
        // Stops the row's checks if nothing was set aside, since first() below needs an element.
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(storetest::fileBytes(root.filePath(aside.first()) + QStringLiteral("/data2.xml")),
                  original);
        EXPECT_TRUE(readSnapshot(settings).valuesIntact);
    }
}

// A file of 29 texts written by hand: positions 0 to 23 come back but 10; "0" gives the empty
// text except in the clip offsets; the fillers are not read, whatever they hold.
TEST_F(SnapshotFolder, AHandWrittenFileRestoresEveryReadPosition)
{
    // Expected result of the first row. The preset index stays at its default although the file
    // holds 9 there. Clip size and point are not set, as their defaults equal the empty text that
    // "0" is read as; the offsets must be "0".
    SnapshotValues zeros;
    zeros.mouseState = 1;
    zeros.cursorIndex = 16;
    zeros.glowState = 1;
    zeros.glowIndex = 5;
    zeros.glowSize = QString();
    zeros.outlineWidth = QString();
    zeros.formatIndex = 3;
    zeros.qualityIndex = 6;
    zeros.baseName = QString();
    zeros.writeState = 1;
    zeros.cornerIndex = 2;
    zeros.xOffset = QStringLiteral("0");
    zeros.yOffset = QStringLiteral("0");
    zeros.clipState = 1;
    zeros.scaleIndex = 4;
    zeros.delayState = 1;
    zeros.delayIndex = 7;
    zeros.overrideState = 1;
    zeros.shadowSize = QString();

    // Expected result of the second row. The states are 0 by default and need no line, but
    // delayIndex does, because its default is 4.
    SnapshotValues texts;
    texts.cursorIndex = 3;
    texts.glowIndex = 2;
    texts.glowSize = QStringLiteral("12");
    texts.outlineWidth = QStringLiteral("1.5");
    texts.formatIndex = 5;
    texts.qualityIndex = 1;
    texts.baseName = QStringLiteral("picture");
    texts.cornerIndex = 3;
    texts.xOffset = QStringLiteral("15");
    texts.yOffset = QStringLiteral("25");
    texts.clipWidth = QStringLiteral("640");
    texts.clipHeight = QStringLiteral("480");
    texts.scaleIndex = 2;
    texts.delayIndex = 0;
    texts.pointX = QStringLiteral("100.5");
    texts.pointY = QStringLiteral("200");
    texts.shadowSize = QStringLiteral("3.0");

    // The second row puts integers at positions 10 and 28 and must still read as intact: types are
    // checked only in positions that are read. In the first row the fillers hold letters instead
    // of copies of position 22, which is accepted as well.
    const struct
    {
        const char *name;
        QStringList items; // the array's elements as they stand in the file
        SnapshotValues values;
    } cases[] = {
        {"every text 0, fillers not copies",
         {"<string>1</string>", "<string>16</string>", "<string>1</string>", "<string>5</string>",
          "<string>0</string>", "<string>0</string>",  "<string>3</string>", "<string>6</string>",
          "<string>0</string>", "<string>1</string>",  "<string>9</string>", "<string>2</string>",
          "<string>0</string>", "<string>0</string>",  "<string>0</string>", "<string>0</string>",
          "<string>1</string>", "<string>4</string>",  "<string>1</string>", "<string>7</string>",
          "<string>1</string>", "<string>0</string>",  "<string>0</string>", "<string>0</string>",
          "<string>a</string>", "<string>b</string>",  "<string>c</string>", "<string>d</string>",
          "<string>e</string>"},
         zeros},
        {"texts, the preset position not a text",
         {"<string>0</string>",     "<string>3</string>",    "<string>0</string>",
          "<string>2</string>",     "<string>12</string>",   "<string>1.5</string>",
          "<string>5</string>",     "<string>1</string>",    "<string>picture</string>",
          "<string>0</string>",     "<integer>4</integer>",  "<string>3</string>",
          "<string>15</string>",    "<string>25</string>",   "<string>640</string>",
          "<string>480</string>",   "<string>0</string>",    "<string>2</string>",
          "<string>0</string>",     "<string>0</string>",    "<string>0</string>",
          "<string>100.5</string>", "<string>200</string>",  "<string>3.0</string>",
          "<string>200</string>",   "<string>200</string>",  "<string>200</string>",
          "<string>200</string>",   "<integer>200</integer>"},
         texts},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the table itself: a row with an item too few would otherwise look like a decoder
        // failure.
        ASSERT_EQ(c.items.size(), 29);
        QDir(settings).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(settings));
        QFile file(snapshotTextsPath(settings));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The property list is spelled out by hand, so reading is tested against the file format
        // and not merely against what writeSnapshot produces.
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                   "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                   "<plist version=\"1.0\">\n<array>\n");
        for (const QString &item : c.items)
            file.write("\t" + item.toUtf8() + "\n");
        file.write("</array>\n</plist>\n");
        // Closing flushes the buffered text; readSnapshot opens the file by its path and could
        // otherwise find it incomplete.
        file.close();

        const DecodedSnapshot read = readSnapshot(settings);
        EXPECT_TRUE(read.valuesIntact);
        EXPECT_EQ(read.values, c.values);
    }
}

// One item of the wrong type does not spoil its neighbours: position 5 holds an integer, so
// outlineWidth takes its default "0.0", while the texts at positions 0, 1, 3 and 4 are still read.
TEST_F(SnapshotFolder, TheShortFixtureKeepsItsLeadingValues)
{
    QDir().mkpath(settings);
    ASSERT_TRUE(
        storetest::copyFixture(QStringLiteral("snapshot-short.xml"), snapshotTextsPath(settings)));
    const DecodedSnapshot read = readSnapshot(settings);
    EXPECT_EQ(read.values.mouseState, 1);
    EXPECT_EQ(read.values.cursorIndex, 3);
    EXPECT_EQ(read.values.glowIndex, 7);
    EXPECT_EQ(read.values.glowSize, QStringLiteral("48"));
    EXPECT_EQ(read.values.outlineWidth, QStringLiteral("0.0")); // an integer, not a text
    EXPECT_EQ(read.values.baseName, QStringLiteral("0"));
}

} // namespace
