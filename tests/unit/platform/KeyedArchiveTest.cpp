/*
 * Checks that colour lists written by writeColorArchive come back unchanged from readColorArchive,
 * that the bytes follow the keyed-archiver layout, and that malformed input gives an empty
 * optional. The tests share a fixture class that supplies a temporary directory, while archives of
 * other writers come from the platform fixtures. Python's plistlib acts as an independent reader,
 * so a mistake made alike by the writer and the reader still shows. The damage tests write a valid
 * archive first, then cut or flip its bytes and read the result.
 */
#include "NestedPlist.h"
#include "PythonScript.h"
#include "TestSupport.h"

#include "platform/KeyedArchive.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform {
// Failure messages show the components.
void PrintTo(const ArchivedColor &c, std::ostream *os)
{
    *os << "(" << c.red << " " << c.green << " " << c.blue << " " << c.alpha << ")";
}
} // namespace platform

using platform::ArchivedColor;
using platform::readColorArchive;
using platform::writeColorArchive;

namespace {

QString fixture(const char *name)
{
    return testsupport::fixturePath(QStringLiteral("platform/") + QLatin1String(name));
}

QByteArray readBytes(const QString &path)
{
    QFile in(path);
    // A file that cannot be opened reads as empty, so a test that expects content fails on its
    // comparison.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The helper returns void because ASSERT_TRUE compiles only in such a function. Leaving the
    // scope closes the file and flushes it, so the caller can read the path straight away.
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// The six colours of a settings snapshot: glow fill, outline, clip, shadow, then the first twice.
const QList<ArchivedColor> snapshotColors {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1},
                                           {0, 0, 0, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};

// GoogleTest builds a new fixture object for each test, so names such as data1.xml can recur
// between tests without meeting. The directory and its files go when the object is destroyed.
class KeyedArchiveTest : public ::testing::Test
{
protected:
    QString file(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

struct ColorsCase
{
    const char *name;
    QList<ArchivedColor> colors;
};

TEST_F(KeyedArchiveTest, ColorsRoundTripExactly)
{
    // 1 / 3.0 and 2 / 7.0 have no finite decimal form, and 4.9406564584124654e-324 is the smallest
    // positive double, so a writer that shortens its numbers or flushes tiny ones to zero fails
    // here.
    const ColorsCase cases[] = {
        {"snapshot colours", snapshotColors},
        {"one clip colour", {{5 / 255.0, 128 / 255.0, 225 / 255.0, 1}}},
        {"fractions that need every digit", {{1 / 3.0, 0.1, 2 / 7.0, 0.999999999999}}},
        {"tiny and transparent", {{1e-9, 4.9406564584124654e-324, 0.5, 0}}},
        {"no colours", {}},
    };
    for (const ColorsCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The path is the same for every case, so each write after the first also has to replace
        // an existing archive.
        const QString path = file(QStringLiteral("data1.xml"));
        ASSERT_TRUE(writeColorArchive(path, c.colors));
        // The name ends in .xml, yet the content is a binary property list: the format does not
        // follow the extension.
        EXPECT_TRUE(readBytes(path).startsWith("bplist00"));
        const std::optional<QList<ArchivedColor>> back = readColorArchive(path);
        // For the case without colours this tells a list that was read and is empty from a
        // refusal, which is an empty optional.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.colors);
    }
}

TEST_F(KeyedArchiveTest, ComponentsOutsideTheRangeAreClampedAndNonNumbersRefused)
{
    const QString path = file(QStringLiteral("1700000000"));
    // 1.5 becomes 1, -0.25 becomes 0, the alpha of 2 becomes 1, and 0.5 stays. The check covers
    // writing and reading together, so it does not fix which of the two clamps.
    ASSERT_TRUE(writeColorArchive(path, {{1.5, -0.25, 0.5, 2}}));
    EXPECT_EQ(readColorArchive(path), (QList<ArchivedColor> {{1, 0, 0.5, 1}}));

    // A refused write must leave the earlier archive untouched byte for byte. Infinity is refused
    // as NaN is, not clamped to 1 like other values that are too large.
    const QByteArray before = readBytes(path);
    EXPECT_FALSE(writeColorArchive(path, {{std::numeric_limits<double>::quiet_NaN(), 0, 0, 1}}));
    EXPECT_FALSE(writeColorArchive(path, {{0, std::numeric_limits<double>::infinity(), 0, 1}}));
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(KeyedArchiveTest, PythonReadsTheKeyedArchiverLayout)
{
    if (testsupport::pythonExecutable().isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    const QString path = file(QStringLiteral("data1.xml"));
    ASSERT_TRUE(writeColorArchive(path, {{1, 0.5, 0.25, 1}, {0, 0, 1, 0.5}, {1, 0.5, 0.25, 1}}));
    // The script's at() insists that a reference is a real UID, not a plain integer; a failed
    // assertion ends Python with a non-zero exit code. NSRGB travels as hex because JSON cannot
    // hold raw bytes.
    const testsupport::PythonRun run = testsupport::runPython(QStringLiteral(R"(
import json, plistlib, sys
with open(sys.argv[1], 'rb') as f:
    archive = plistlib.load(f, fmt=plistlib.FMT_BINARY)
objects = archive['$objects']
def at(uid):
    assert isinstance(uid, plistlib.UID), uid
    return objects[uid.data]
array = at(archive['$top']['root'])
colors = []
for uid in array['NS.objects']:
    color = at(uid)
    colors.append({'space': color['NSColorSpace'], 'rgb': color['NSRGB'].hex(),
                   'class': at(color['$class'])['$classname'],
                   'classes': at(color['$class'])['$classes']})
print(json.dumps({'archiver': archive['$archiver'], 'version': archive['$version'],
                  'top': sorted(archive['$top']), 'null': objects[0],
                  'arrayClass': at(array['$class'])['$classname'],
                  'arrayClasses': at(array['$class'])['$classes'], 'colors': colors}))
)"),
                                                              {path});
    ASSERT_EQ(run.exitCode, 0) << run.errors.constData();
    const QJsonObject json = QJsonDocument::fromJson(run.output).object();
    EXPECT_EQ(json.value("archiver").toString(), QStringLiteral("NSKeyedArchiver"));
    EXPECT_EQ(json.value("version").toInt(), 100000);
    EXPECT_EQ(json.value("top").toArray(), QJsonArray {QStringLiteral("root")});
    EXPECT_EQ(json.value("null").toString(), QStringLiteral("$null"));
    EXPECT_EQ(json.value("arrayClass").toString(), QStringLiteral("NSArray"));
    EXPECT_EQ(json.value("arrayClasses").toArray(), (QJsonArray {"NSArray", "NSObject"}));
    const QJsonArray colors = json.value("colors").toArray();
    ASSERT_EQ(colors.size(), 3);
    // The explicit lengths take in the terminating NUL: "1 0.5 0.25 1" has 12 characters and 13
    // bytes are compared. The third text repeats the first, since equal colours must still appear
    // as separate entries of the array.
    const QByteArray texts[] = {QByteArray("1 0.5 0.25 1", 13), QByteArray("0 0 1 0.5", 10),
                                QByteArray("1 0.5 0.25 1", 13)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject color = colors.at(i).toObject();
        EXPECT_EQ(color.value("space").toInt(), 1);
        EXPECT_EQ(QByteArray::fromHex(color.value("rgb").toString().toLatin1()), texts[i]);
        EXPECT_EQ(color.value("class").toString(), QStringLiteral("NSColor"));
        EXPECT_EQ(color.value("classes").toArray(), (QJsonArray {"NSColor", "NSObject"}));
    }
}

struct FixtureCase
{
    const char *file;
    QList<ArchivedColor> colors;
};

TEST_F(KeyedArchiveTest, ReadsArchivesOfOtherWriters)
{
    // These archives need not look like the writer's own output: one is XML, and the shared-uid
    // case must return its repeated colour at both positions. The empty array must give an empty
    // list, not a refusal.
    const FixtureCase cases[] = {
        {"mutable-array.bplist", {{1, 0.5, 0, 1}, {0, 0, 1, 0.25}}},
        {"shared-uid.bplist", {{0.2, 0.4, 0.6, 1}, {0.8, 0.6, 0.4, 0.5}, {0.2, 0.4, 0.6, 1}}},
        {"white-space.bplist", {{0.5, 0.5, 0.5, 1}, {1, 1, 1, 0.25}, {0.125, 0.25, 0.5, 1}}},
        {"scrambled-order.bplist", {{0.1, 0.2, 0.3, 0.4}}},
        {"xml-archive.plist", {{0, 1, 0, 1}}},
        {"empty-array.bplist", {}},
    };
    for (const FixtureCase &c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<QList<ArchivedColor>> colors = readColorArchive(fixture(c.file));
        ASSERT_TRUE(colors.has_value());
        EXPECT_EQ(*colors, c.colors);
    }
}

TEST_F(KeyedArchiveTest, RefusesHostileArchives)
{
    const char *files[] = {
        "bad-uid.bplist",      "self-cycle.bplist",    "class-cycle.bplist",
        "null-member.bplist",  "root-not-uid.bplist",  "wrong-archiver.bplist",
        "not-an-array.bplist", "unknown-space.bplist", "rgb-infinite.bplist",
        "rgb-nan.bplist",      "rgb-hex.bplist",       "rgb-five.bplist",
        "rgb-two.bplist",      "rgb-letters.bplist",   "rgb-empty.bplist",
        "missing.bplist",
    };
    for (const char *name : files) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(readColorArchive(fixture(name)).has_value());
    }
}

TEST_F(KeyedArchiveTest, RefusesEmptyTruncatedNestedAndHugeFiles)
{
    const QString valid = file(QStringLiteral("valid"));
    ASSERT_TRUE(writeColorArchive(valid, snapshotColors));
    const QByteArray bytes = readBytes(valid);
    const QString path = file(QStringLiteral("damaged"));

    // Covers every proper prefix, from zero bytes to one byte short. A binary property list ends
    // in a fixed-size trailer, so even the longest prefix has lost part of it.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        writeBytes(path, bytes.left(length));
        EXPECT_FALSE(readColorArchive(path).has_value());
    }

    writeBytes(path, testsupport::nestedBinaryPlist(150000));
    EXPECT_FALSE(readColorArchive(path).has_value());

    // A well-formed archive, just too large to be a colour file.
    QList<ArchivedColor> many(40000, ArchivedColor {0.123456789, 0.987654321, 0.5, 1});
    ASSERT_TRUE(writeColorArchive(path, many));
    // Guards the premise of the next check: the file must exceed 1048576 bytes, about 26 bytes for
    // each of the 40000 colours. The writer accepts such a list, so the refusal is the reader's.
    ASSERT_GT(QFileInfo(path).size(), 1 << 20);
    EXPECT_FALSE(readColorArchive(path).has_value());
}

// Damage anywhere in a valid archive is refused or read, never a crash or a hang.
TEST_F(KeyedArchiveTest, SurvivesEveryDamagedByte)
{
    const QString valid = file(QStringLiteral("valid"));
    ASSERT_TRUE(writeColorArchive(valid, {{1, 0.5, 0, 1}, {0, 0, 1, 0.25}}));
    const QByteArray bytes = readBytes(valid);
    const QString path = file(QStringLiteral("damaged"));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The masks flip the lowest bit, bit 4, the top bit and the whole byte. On an object
        // marker such as 0xA2, an array of two, 0x01 changes the count to three and 0x10 changes
        // the type.
        for (const char mask : {'\x01', '\x10', '\x80', '\xff'}) {
            QByteArray damaged = bytes;
            damaged[i] = char(damaged[i] ^ mask);
            writeBytes(path, damaged);
            const std::optional<QList<ArchivedColor>> colors = readColorArchive(path);
            // Both outcomes are allowed, since a flipped digit can still be a valid component.
            // What may not happen is that damage yields more colours than the two written.
            if (colors) {
                EXPECT_LE(colors->size(), 2);
            }
        }
    }
}

} // namespace
