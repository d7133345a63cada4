/*
 * Checks that property lists survive a write and a read unchanged, that Python's plistlib agrees
 * on the format in both directions, and that damaged or oversized input is refused instead of
 * crashing the process. Most tests write a file into the fixture's temporary folder, through
 * writePropertyList or as raw bytes, and judge what readPropertyList makes of it. An empty
 * optional is how a refusal shows, so tests assert that a value is there before they dereference
 * it. Input that might exhaust memory is read in a bounded child process, which reports its
 * verdict as a number.
 */
#include "NestedPlist.h"
#include "PythonScript.h"
#include "TestSupport.h"

#include "platform/PlistSupport.h"
#include "platform/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <sys/resource.h>

using platform::readPropertyList;
using platform::writePropertyList;

namespace {

// Every character XML treats specially, an apostrophe and quotes, and non-ASCII text beyond
// the Basic Multilingual Plane.
const QString awkwardText
    = QStringLiteral("a & b < c > d 'e' \"f\" \u00f6\u00df \u2713 \U0001D11E");
// The explicit length is needed because the first byte is NUL, which would otherwise end the array
// at once. The literal spells eight bytes; the ninth is its terminating NUL, so this data both
// starts and ends with one.
const QByteArray awkwardData("\x00\x01\x7f\x80\xff<&>", 9);

QVariantMap folderRecord()
{
    // One value is a string and the other a byte array, so a record covers both text and data
    // elements. The path holds &, < and > as well as non-ASCII letters, so it needs escaping when
    // written as XML.
    return {{QStringLiteral("path"), QStringLiteral("/home/u/Bilder & <Shots>/\u00e9t\u00e9")},
            {QStringLiteral("bookmark"), awkwardData}};
}

QByteArray fixture(const char *name)
{
    QFile in(testsupport::fixturePath(QLatin1String(name)));
    // The failure has to be recorded here: the empty array returned for an unopened file would be
    // refused by the reader too, and a test expecting a refusal would pass without its fixture.
    // ADD_FAILURE is used since a fatal assertion cannot stand in a function that returns a value.
    if (!in.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return in.readAll();
}

class PropertyListTest : public ::testing::Test
{
protected:
    QString file(const QString &name) const { return dir.filePath(name); }

    // Opening for writing truncates, so a loop may reuse one path for all its cases. The file is
    // closed on return, which puts the bytes on disk before the reader opens it. A failed
    // assertion leaves this helper but not the calling test.
    void writeBytes(const QString &path, const QByteArray &bytes) const
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // A file that cannot be opened reads as empty, so callers compare the result with content they
    // expect.
    QByteArray readBytes(const QString &path) const
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // GoogleTest makes a new fixture object for each test, so every test starts with an empty
    // folder, which is removed with the object.
    QTemporaryDir dir;
};

// A value for writePropertyList under a name for the trace. The round trip expects the same value
// back; the failed-write test uses the type for values that must be turned down.
struct RoundTripCase
{
    const char *name;
    QVariant value;
};

TEST_F(PropertyListTest, ValuesRoundTrip)
{
    // Gives "0", "100,5 1", "100,5 2", "0" and so on: repeated short strings among ones with a
    // comma and a space. The case below turns it into a QVariantList, the type the reader's arrays
    // are compared as.
    QStringList twentyNine;
    for (int i = 0; i < 29; ++i)
        twentyNine.append(i % 3 == 0 ? QStringLiteral("0") : QStringLiteral("100,5 %1").arg(i));
    const RoundTripCase cases[] = {
        {"record array", QVariantList {folderRecord()}},
        {"awkward string", QVariantList {awkwardText}},
        {"data with NUL and markup bytes", QVariantList {awkwardData}},
        {"list of strings", QVariant(twentyNine).toList()},
        {"empty array", QVariantList {}},
        {"empty strings and data", QVariantList {QString(), QByteArray()}},
        {"nested containers",
         QVariantMap {{QStringLiteral("k & <k>"),
                       QVariantList {QVariantMap {{QStringLiteral("x"), QVariantList {}}}}}}},
        {"numbers and switches",
         QVariantList {qint64(-5), qint64(1) << 40, 2.5, -0.125, true, false}},
    };
    for (const RoundTripCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QStringLiteral("roundtrip.plist"));
        ASSERT_TRUE(writePropertyList(path, c.value));
        const std::optional<QVariant> back = readPropertyList(path);
        ASSERT_TRUE(back.has_value());
        // QVariant's comparison takes in nested lists and maps. 2.5 and -0.125 are exact in
        // binary, so the reals need no tolerance, and 1 << 40 would not survive being cut to 32
        // bits.
        EXPECT_EQ(*back, c.value);
    }
}

TEST_F(PropertyListTest, WritesStandardXmlWithEscapesAndUtf8)
{
    const QString path = file(QStringLiteral("Data5.data"));
    ASSERT_TRUE(writePropertyList(path, QVariantList {folderRecord(), awkwardText}));
    const QByteArray text = readBytes(path);
    EXPECT_TRUE(
        text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC "
                        "\"-//Apple//DTD PLIST 1.0//EN\" "
                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                        "<plist version=\"1.0\">"))
        << text.left(200).constData();
    EXPECT_TRUE(text.contains("a &amp; b &lt; c &gt; d"));
    EXPECT_TRUE(text.contains(QStringLiteral("\u00f6\u00df \u2713 \U0001D11E").toUtf8()));
    // No numeric character references at all: text beyond ASCII has to stand in the file as plain
    // UTF-8.
    EXPECT_FALSE(text.contains("&#"));
}

TEST_F(PropertyListTest, PythonReadsOurFile)
{
    if (testsupport::pythonExecutable().isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    const QString path = file(QStringLiteral("Data3.data"));
    ASSERT_TRUE(writePropertyList(path, QVariantList {folderRecord(), awkwardText}));
    // The script names the XML format instead of letting plistlib detect it. The bookmark travels
    // as base64 because JSON has no type for bytes, and the keys are sorted so that their order
    // can be compared.
    const testsupport::PythonRun run = testsupport::runPython(QStringLiteral(R"(
import base64, json, plistlib, sys
with open(sys.argv[1], 'rb') as f:
    value = plistlib.load(f, fmt=plistlib.FMT_XML)
record, text = value
print(json.dumps({'count': len(value), 'keys': sorted(record), 'path': record['path'],
                  'bookmark': base64.b64encode(record['bookmark']).decode(), 'text': text}))
)"),
                                                              {path});
    ASSERT_EQ(run.exitCode, 0) << run.errors.constData();
    const QJsonObject json = QJsonDocument::fromJson(run.output).object();
    EXPECT_EQ(json.value(QStringLiteral("count")).toInt(), 2);
    EXPECT_EQ(json.value(QStringLiteral("keys")).toVariant(),
              QVariant(QVariantList {QStringLiteral("bookmark"), QStringLiteral("path")}));
    EXPECT_EQ(json.value(QStringLiteral("path")).toString(),
              folderRecord().value("path").toString());
    EXPECT_EQ(QByteArray::fromBase64(json.value(QStringLiteral("bookmark")).toString().toLatin1()),
              awkwardData);
    EXPECT_EQ(json.value(QStringLiteral("text")).toString(), awkwardText);
}

TEST_F(PropertyListTest, ReadsWhatPythonWrites)
{
    if (testsupport::pythonExecutable().isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // Both encodings must give the same value, so one expectation serves for both. The names are
    // attributes of plistlib that the script looks up.
    for (const char *format : {"FMT_XML", "FMT_BINARY"}) {
        SCOPED_TRACE(format);
        const QString path = file(QStringLiteral("python.plist"));
        const testsupport::PythonRun run
            = testsupport::runPython(QStringLiteral(R"(
import plistlib, sys
value = [{'path': sys.argv[2], 'bookmark': bytes([0, 1, 127, 128, 255]) + b'<&>'},
         ['0', '', '24'], 7, 2.5, True]
with open(sys.argv[1], 'wb') as f:
    plistlib.dump(value, f, fmt=getattr(plistlib, sys.argv[3]))
)"),
                                     {path, awkwardText, QString::fromLatin1(format)});
        ASSERT_EQ(run.exitCode, 0) << run.errors.constData();
        const std::optional<QVariant> value = readPropertyList(path);
        ASSERT_TRUE(value.has_value());
        // The bookmark is eight bytes here, five from the number list and three from b'<&>', so
        // awkwardData with its extra NUL would not match. The integer is expected as qint64.
        const QVariantList expected {
            QVariantMap {{QStringLiteral("path"), awkwardText},
                         {QStringLiteral("bookmark"), QByteArray("\x00\x01\x7f\x80\xff<&>", 8)}},
            QVariantList {QStringLiteral("0"), QString(), QStringLiteral("24")}, qint64(7), 2.5,
            true};
        EXPECT_EQ(*value, QVariant(expected));
    }
}

// Qt sets the C library's locale from the environment; a German one reads "2.5" as 2.
TEST_F(PropertyListTest, RealsIgnoreTheProcessLocale)
{
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_AT.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const QString path = file(QStringLiteral("real.plist"));
    const bool written = writePropertyList(path, QVariantList {2.5, -0.75});
    const std::optional<QVariant> back = readPropertyList(path);
    // Restored before the first assertion, since a fatal one would return and leave the comma
    // locale to later tests. For that reason the results are only stored above and judged below.
    std::setlocale(LC_NUMERIC, previous.c_str());
    ASSERT_TRUE(written);
    EXPECT_TRUE(readBytes(path).contains("<real>2.5"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, QVariant(QVariantList {2.5, -0.75}));
}

// Entity e0 is 50 letters and each of the six levels names the one below 20 times, so e6 stands
// for 50 x 20^6 = 3.2 billion letters. The string uses it twice, 6.4 billion in all, from a file
// of under one kilobyte.
QByteArray entityBomb()
{
    QByteArray doctype = "<!DOCTYPE plist [\n<!ENTITY e0 \"" + QByteArray(50, 'a') + "\">\n";
    for (int level = 1; level <= 6; ++level) {
        doctype += "<!ENTITY e" + QByteArray::number(level) + " \""
            + ("&e" + QByteArray::number(level - 1) + ";").repeated(20) + "\">\n";
    }
    return "<?xml version=\"1.0\"?>\n" + doctype
        + "]>\n<plist version=\"1.0\"><array><string>&e6;&e6;</string></array></plist>\n";
}

struct RefusedCase
{
    const char *name;
    QByteArray bytes;
};

TEST_F(PropertyListTest, RefusesDamagedFilesWithoutCrashing)
{
    // Real output of the writer, read back before the temporary folder goes with the lambda. It
    // serves to make the truncated case.
    const QByteArray valid = [] {
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("v.plist"));
        writePropertyList(p, QVariantList {folderRecord(), folderRecord()});
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Half of an empty array would only repeat the "empty" case.
    ASSERT_FALSE(valid.isEmpty());
    const RefusedCase cases[] = {
        {"empty", QByteArray()},
        {"not a property list", QByteArray("just some text\n")},
        {"truncated XML", valid.left(valid.size() / 2)},
        {"binary magic only", QByteArray("bplist00")},
        {"nested too deeply (XML)", testsupport::nestedXmlPlist(300)},
        {"nested far too deeply (XML)", testsupport::nestedXmlPlist(300000)},
        {"nested far too deeply (binary)", testsupport::nestedBinaryPlist(150000)},
        {"entities that expand a billion times", entityBomb()},
        // libplist aborts the process on a dictionary key with a NUL character in it.
        {"NUL in a nested key (binary)", fixture("platform/nul-in-key.bplist")},
        {"NUL in a UTF-16 key (binary)", fixture("platform/nul-in-utf16-key.bplist")},
    };
    for (const RefusedCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QStringLiteral("damaged.plist"));
        writeBytes(path, c.bytes);
        // These reads run in the test process itself, so a stack overflow or an abort would end
        // the whole run. The 300 levels refused here and the 200 accepted in ReadsModerateNesting
        // enclose the nesting limit.
        EXPECT_FALSE(readPropertyList(path).has_value());
    }
}

// Files that stand for more values, or more bytes of text and data, than the limits once parsed
// are refused before libplist builds them, the shared references of a binary list counted once
// per reference. Each read runs in a child with little memory to spare, so a reader that expands
// them fails the test instead of taking the machine.
TEST_F(PropertyListTest, RefusesFilesThatWouldExpandPastTheLimits)
{
    using namespace testsupport;
    // The array itself counts as a value: limit - 1 elements make exactly the limit and are
    // readable, while limit elements are one too many.
    const int limit = int(platform::plistsupport::maxValues);
    constexpr qint64 fileLimit = 16 << 20;
    const QByteArray xmlStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<plist version=\"1.0\"><string>";
    const QByteArray xmlEnd = "</string></plist>\n";
    // Pads the text so that the whole file, tags included, has the given length.
    const auto xmlOfLength = [&](qint64 length) {
        return xmlStart + QByteArray(length - xmlStart.size() - xmlEnd.size(), 'x') + xmlEnd;
    };
    // 257 x 65,281 = 2^24 + 1: one byte past 16 MiB. U+4E2D takes three bytes in UTF-8.
    const QByteArray pastBytes(65281, 'x');
    // The pairs sit on either side of a limit. 256 x 65,536 bytes is exactly 16 MiB and passes.
    // 21,846 characters are 43,692 bytes in UTF-16 but 65,538 in UTF-8, and 256 times that is 512
    // bytes too many. In the key case object 1 is a dictionary with one pair, its key object 2 and
    // its value object 3, so the long key counts once for each of the 257 references.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool readable;
        // Raised only for the last case, where the file is within the limit passed in, so its
        // refusal must come from another rule.
        qint64 maxBytes = fileLimit;
    } cases[] = {
        {"sixty levels of two shared references (binary)",
         fixture("platform/shared-references.bplist"), false},
        {"one shared value, as many values as allowed (binary)", wideBinaryPlist(limit - 1), true},
        {"one shared value, one value too many (binary)", wideBinaryPlist(limit), false},
        {"as many values as allowed (XML)", wideXmlPlist(limit - 1), true},
        {"one value too many (XML)", wideXmlPlist(limit), false},
        {"a 64 KiB text referred to 100,000 times (binary)", fixture("platform/shared-text.bplist"),
         false},
        {"one shared text, 16 MiB in all (binary)",
         sharingBinaryPlist(256, {binaryText(QByteArray(65536, 'x'))}), true},
        {"one shared text, one byte more (binary)",
         sharingBinaryPlist(257, {binaryText(pastBytes)}), false},
        {"one shared data, one byte more (binary)",
         sharingBinaryPlist(257, {binaryData(pastBytes)}), false},
        {"one shared dictionary key, one byte more (binary)",
         sharingBinaryPlist(
             257, {QByteArray("\xD1\x02\x03"), binaryText(pastBytes), QByteArray("\x10\x00", 2)}),
         false},
        {"one shared UTF-16 text, past 16 MiB once in UTF-8 only (binary)",
         sharingBinaryPlist(256, {binaryUtf16Text(QString(21846, QChar(0x4E2D)))}), false},
        {"a text as long as the file limit (XML)", xmlOfLength(fileLimit), true},
        {"one byte longer, read with a larger file limit (XML)", xmlOfLength(fileLimit + 1), false,
         2 * fileLimit},
    };
    // Distinct results for the child to hand back; one that matches neither read nor refused fails
    // the case whatever was expected.
    constexpr int read = 10;
    constexpr int refused = 20;
    // A refusal that came only from running out of memory is no refusal.
    constexpr int tookTooMuchMemory = 30;
    // The peak resident size, which Linux gives in kilobytes. It does not fall when memory is
    // freed, so a brief expansion during the read still shows.
    const auto peakKilobytes = [] {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return qint64(usage.ru_maxrss);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QStringLiteral("wide.plist"));
        writeBytes(path, c.bytes);
        const int result = runBounded(
            [&] {
                const qint64 before = peakKilobytes();
                const bool readable = readPropertyList(path, c.maxBytes).has_value();
                // The shift binds tighter than the comparison: 200 << 10 kilobytes is 200 MiB.
                // This is tested before the outcome, so even a correct answer fails if it cost
                // that much.
                if (peakKilobytes() - before > 200 << 10)
                    return tookTooMuchMemory;
                return readable ? read : refused;
            },
            512 << 20, 60);
        EXPECT_EQ(result, c.readable ? read : refused);
    }
}

TEST_F(PropertyListTest, ReadsModerateNesting)
{
    for (const QByteArray &bytes :
         {testsupport::nestedXmlPlist(200), testsupport::nestedBinaryPlist(200)}) {
        const QString path = file(QStringLiteral("nested.plist"));
        writeBytes(path, bytes);
        EXPECT_TRUE(readPropertyList(path).has_value());
    }
}

TEST_F(PropertyListTest, RefusesWhatIsNoReadableFile)
{
    const QString path = file(QStringLiteral("record.plist"));
    ASSERT_TRUE(writePropertyList(path, QVariantList {folderRecord()}));
    EXPECT_FALSE(readPropertyList(file(QStringLiteral("missing.plist"))).has_value());
    EXPECT_FALSE(readPropertyList(dir.path()).has_value());
    // The size limit is inclusive: a file one byte over it is refused, one of exactly that size is
    // read.
    EXPECT_FALSE(readPropertyList(path, QFileInfo(path).size() - 1).has_value());
    EXPECT_TRUE(readPropertyList(path, QFileInfo(path).size()).has_value());
}

TEST_F(PropertyListTest, FailedWriteLeavesTheOldFile)
{
    const QString path = file(QStringLiteral("Data4.data"));
    ASSERT_TRUE(writePropertyList(path, QVariantList {folderRecord()}));
    const QByteArray before = readBytes(path);
    // A type without a property-list form, a NUL that XML text cannot carry, and an invalid
    // variant. All are tried on the same path, so the old file has to survive each failure in
    // turn.
    const RoundTripCase unwritable[] = {
        {"no property-list type", QVariantList {QPoint(1, 2)}},
        {"NUL inside a string", QVariantList {QString(QStringLiteral("a") + QChar(0) + "b")}},
        {"no value", QVariant()},
    };
    for (const RoundTripCase &c : unwritable) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(writePropertyList(path, c.value));
        EXPECT_EQ(readBytes(path), before);
    }
    EXPECT_FALSE(
        writePropertyList(file(QStringLiteral("no/such/folder/x.plist")), QVariantList {}));
    // Hidden files are listed as well, so a temporary file left behind by a failed write would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"Data4.data"});
}

} // namespace
