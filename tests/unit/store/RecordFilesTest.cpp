/*
 * Checks the files that remember one folder each: a property list whose root is an array holding
 * one dictionary, with the path and, if there is one, a bookmark of raw bytes. Records are written
 * and read back, and Python reads them too where it is installed. The tests also fix what happens
 * to content that cannot be read: it counts as no record, and both writing and removing move it to
 * a ".damaged-" name instead of destroying it.
 */
#include "ExternalReaders.h"

#include "store/FolderRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace store;

namespace {

// Prints the first five bytes, then the root's type and length, then each key with its type and
// value. "<?xml" at the start shows the XML form and not the binary one; sorting the keys makes
// the output independent of their order in the file.
const char *const describeRecord = R"(
import plistlib, sys
with open(sys.argv[1], 'rb') as f:
    head = f.read(5)
    f.seek(0)
    root = plistlib.load(f)
print(head.decode(), type(root).__name__, len(root))
for key in sorted(root[0]):
    value = root[0][key]
    print(key, type(value).__name__, value.hex() if isinstance(value, bytes) else value)
)";

class RecordFolder : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const QString &name) const { return folder.filePath(name); }
    // Gives bare file names, so a result has to go through path() before it can be opened.
    QStringList aside(const QString &name) const
    {
        return storetest::entriesStartingWith(folder.path(), name + QStringLiteral(".damaged-"));
    }
    QTemporaryDir folder;
};

TEST_F(RecordFolder, ARecordIsAnArrayOfOneDictionaryForAnyReader)
{
    const QString file = path(QStringLiteral("Data5.data"));
    const QString folderPath = QStringLiteral("/home/ann/Bilder & <Shots> \u00e9t\u00e9");
    ASSERT_TRUE(writeFolderRecord(file, {folderPath, QByteArray("\x01\x02PSBM", 6)}));

    const auto read = readFolderRecord(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->path, folderPath);
    EXPECT_EQ(read->bookmark, QByteArray("\x01\x02PSBM", 6));

    if (!storetest::haveProgram(QStringLiteral("python3")))
        GTEST_SKIP() << "python3 missing";
    // The bookmark must be of the type bytes, printed as two hex digits for each of its six bytes.
    // The path must come back with its "&", "<" and accents as they were given.
    EXPECT_EQ(
        storetest::pythonOnFile(QLatin1String(describeRecord), file),
        QStringLiteral("<?xml list 1\nbookmark bytes 01025053424d\npath str %1\n").arg(folderPath));
}

TEST_F(RecordFolder, WithoutABookmarkTheRecordHoldsThePathAlone)
{
    const QString file = path(QStringLiteral("Data3.data"));
    ASSERT_TRUE(writeFolderRecord(file, {QStringLiteral("/usr/share/icons/x/cursors"), {}}));
    const auto read = readFolderRecord(file);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->bookmark.isEmpty());
    if (storetest::haveProgram(QStringLiteral("python3"))) {
        // There is no bookmark line: an empty bookmark leaves the key out instead of storing empty
        // data.
        EXPECT_EQ(storetest::pythonOnFile(QLatin1String(describeRecord), file),
                  QStringLiteral("<?xml list 1\npath str /usr/share/icons/x/cursors\n"));
    }
}

TEST_F(RecordFolder, UnreadableFilesReadAsNoRecordAndAreKeptOnTheNextWrite)
{
    const struct
    {
        const char *fixture;
    } cases[] = {{"empty.data"},
                 {"truncated-plist.data"},
                 {"dictionary-root.data"},
                 {"not-a-database.data"},
                 {"general-short.data"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        // Every case starts in an empty folder; a copy kept by the case before would break the
        // count of one below. The removal takes the folder itself along, so it is made again.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        const QString file = path(QStringLiteral("Data5.data"));
        ASSERT_TRUE(storetest::copyFixture(QLatin1String(c.fixture), file));
        const QByteArray original = storetest::fileBytes(file);

        EXPECT_FALSE(readFolderRecord(file));
        EXPECT_FALSE(isFolderRecordFileReadable(file));
        ASSERT_TRUE(writeFolderRecord(file, {QStringLiteral("/tmp"), {}}));
        EXPECT_EQ(readFolderRecord(file)->path, QStringLiteral("/tmp"));
        const QStringList kept = aside(QStringLiteral("Data5.data"));
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(storetest::fileBytes(path(kept.first())), original);
    }
}

TEST_F(RecordFolder, OddButReadableRecords)
{
    // A record is readable when the array's first element is a dictionary. A path that is missing
    // or no text then reads as empty, and of several records the first counts, here "/a".
    const struct
    {
        const char *name;
        const char *xml;
        bool readable;
        const char *path;
    } cases[] = {
        {"empty array", "<array/>", false, ""},
        {"string element", "<array><string>/tmp</string></array>", false, ""},
        {"no path", "<array><dict><key>bookmark</key><data>AAE=</data></dict></array>", true, ""},
        {"path not text", "<array><dict><key>path</key><integer>4</integer></dict></array>", true,
         ""},
        {"extra records",
         "<array><dict><key>path</key><string>/a</string></dict>"
         "<dict><key>path</key><string>/b</string></dict></array>",
         true, "/a"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("record.data"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">")
                  + c.xml + "</plist>\n");
        out.close();
        const auto read = readFolderRecord(file);
        EXPECT_EQ(read.has_value(), c.readable);
        if (read) {
            EXPECT_EQ(read->path, QLatin1String(c.path));
        }
    }
}

TEST_F(RecordFolder, RemovingDeletesOurRecordButKeepsAnUnreadableOne)
{
    const QString file = path(QStringLiteral("Data3.data"));
    ASSERT_TRUE(writeFolderRecord(file, {QStringLiteral("/tmp"), {}}));
    removeFolderRecord(file);
    EXPECT_FALSE(QFile::exists(file));
    // A readable record is simply deleted; no copy of it is kept.
    EXPECT_TRUE(aside(QStringLiteral("Data3.data")).isEmpty());

    ASSERT_TRUE(storetest::copyFixture(QStringLiteral("truncated-plist.data"), file));
    removeFolderRecord(file);
    EXPECT_FALSE(QFile::exists(file));
    // The same call on a file that cannot be read clears the name as well, but by moving the file
    // aside.
    EXPECT_EQ(aside(QStringLiteral("Data3.data")).size(), 1);

    removeFolderRecord(file); // nothing there: nothing happens
}

} // namespace
