/*
 * Checks the toolkit's path, quoting, naming, listing, copy, move, trash and attribute helpers,
 * for the most part against real files. Tests that touch the disk work in a QTemporaryDir of their
 * own, except the trash test, which uses a data home supplied by testsupport. Input files are made
 * with writeFile, and the copy, move and delete calls are judged by what is on disk afterwards,
 * often read back through contents. The pure string helpers run through tables of inputs and
 * expected texts, where SCOPED_TRACE names the row that failed.
 */
#include "toolkit/FileHelpers.h"

#include "LocaleScope.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// The ASSERT returns from this helper only, so after a failed open the calling test goes on with
// the failure recorded. WriteOnly truncates, which lets a second call replace the earlier bytes,
// and the QFile destructor flushes them before the caller looks at the file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A file that cannot be opened and an empty file both give an empty array, so comparing with a
// non-empty text proves at once that the file exists and what it holds.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One input path with the result expected from each of the four helpers. The texts are plain UTF-8
// literals, turned into QString only when compared.
struct PathCase
{
    const char *path;
    const char *extension;
    const char *name;
    const char *nameOnly;
    const char *folder;
};

} // namespace

TEST(FileHelpers, pathPieces)
{
    // The extension is what follows the last dot, so "archive.tar.gz" splits into "archive.tar"
    // and "gz". A dot that starts or ends the name separates nothing: ".profile" and "name." keep
    // their whole name and have no extension. A trailing slash is dropped first, which makes
    // "/a/b/" the item "b" in "/a", while "/" is both its own name and its own folder.
    const PathCase cases[] = {
        {"", "", "", "", ""},
        {"/a/b/shot.png", "png", "shot.png", "shot", "/a/b"},
        {"/a/b/SHOT.PNG", "PNG", "SHOT.PNG", "SHOT", "/a/b"},
        {"/a/archive.tar.gz", "gz", "archive.tar.gz", "archive.tar", "/a"},
        {"/a/README", "", "README", "README", "/a"},
        {"/home/u/.profile", "", ".profile", ".profile", "/home/u"},
        {"/a/b/", "", "b", "b", "/a"},
        {"name.", "", "name.", "name.", ""},
        {"/shot.png", "png", "shot.png", "shot", "/"},
        {"/", "", "/", "/", "/"},
        {"rel/x.jpg", "jpg", "x.jpg", "x", "rel"},
    };
    for (const PathCase &c : cases) {
        const QString path = QString::fromUtf8(c.path);
        SCOPED_TRACE(c.path);
        EXPECT_EQ(toolkit::getExtension(path), QString::fromUtf8(c.extension));
        EXPECT_EQ(toolkit::getfilename(path), QString::fromUtf8(c.name));
        EXPECT_EQ(toolkit::getfilenameonly(path), QString::fromUtf8(c.nameOnly));
        EXPECT_EQ(toolkit::getitsDirectory(path), QString::fromUtf8(c.folder));
    }
    // The leading slash becomes a component of its own, but the doubled and the trailing slash add
    // no empty ones.
    EXPECT_EQ(toolkit::pathComponents(QStringLiteral("/media//usb/")),
              (QStringList {QStringLiteral("/"), QStringLiteral("media"), QStringLiteral("usb")}));
}

// convertShell puts a backslash before each space of these rows, while convertShellString wraps
// the text in single quotes. Nothing can be escaped inside such quotes, so an apostrophe closes
// them, adds an escaped one and opens them again: it's becomes 'it'\''s'. An empty text still
// needs the pair of quotes to remain an argument.
TEST(FileHelpers, shellQuoting)
{
    const struct
    {
        const char *text, *escaped, *quoted;
    } cases[] = {
        {"", "", "''"},
        {"plain", "plain", "'plain'"},
        {"my shots/a b", "my\\ shots/a\\ b", "'my shots/a b'"},
        {"tab\there", "tab\there", "'tab\there'"},
        {"it's", "it's", "'it'\\''s'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toolkit::convertShell(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped));
        EXPECT_EQ(toolkit::convertShellString(QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.quoted));
    }
}

TEST(FileHelpers, uniqueNamesTakeTheFirstFreeNumber)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // With the folder still empty each function gives its first choice: makeUniqueName2 starts at
    // a three-digit 000, makeUniqueName at the name without a number.
    EXPECT_EQ(toolkit::makeUniqueName2(folder, QStringLiteral("shot"), QStringLiteral("png")),
              folder + QStringLiteral("/shot000.png"));
    EXPECT_EQ(toolkit::makeUniqueName(folder, QStringLiteral("shot"), QStringLiteral("png")),
              folder + QStringLiteral("/shot.png"));
    // These files take the first two choices of makeUniqueName (shot, shot1) and the first of
    // makeUniqueName2 (shot000), so the next free names are shot2 and shot001. The two numberings
    // do not disturb each other.
    writeFile(folder + QStringLiteral("/shot.png"), "x");
    writeFile(folder + QStringLiteral("/shot1.png"), "x");
    writeFile(folder + QStringLiteral("/shot000.png"), "x");
    EXPECT_EQ(toolkit::makeUniqueName(folder, QStringLiteral("shot"), QStringLiteral("png")),
              folder + QStringLiteral("/shot2.png"));
    EXPECT_EQ(toolkit::makeUniqueName2(folder, QStringLiteral("shot"), QStringLiteral("png")),
              folder + QStringLiteral("/shot001.png"));
    // A name that would reach into another folder gives no path at all.
    EXPECT_TRUE(toolkit::makeUniqueName(folder, QStringLiteral("../shot"), QStringLiteral("png"))
                    .isEmpty());
    // The extension is checked like the name, since a slash in it would also lead into another
    // folder.
    EXPECT_TRUE(
        toolkit::makeUniqueName2(folder, QStringLiteral("shot"), QStringLiteral("p/g")).isEmpty());
}

// Units are powers of 1000. The row "1536" would read 1.5 with 1024 as well, but 2500000 tells
// them apart: divided by 1048576 it would give 2.4, not 2.5. Text that is not wholly a number,
// such as "12abc", counts as zero, and 949999 rounds down to 0.9.
TEST(FileHelpers, translateSizeInDecimalUnits)
{
    const struct
    {
        const char *size;
        qint64 unit;
        const char *text;
    } cases[] = {
        {"1536", 0, "1.5KB"},   {"2500000", 1, "2.5MB"}, {"1000000000", 7, "1.0GB"},
        {"0", 0, "0.0KB"},      {"12abc", 0, "0.0KB"},   {"", 1, "0.0MB"},
        {"-2500", 0, "-2.5KB"}, {"949999", 1, "0.9MB"},
    };
    // The expected texts stay the same for each locale in the list, so the decimal mark has to be
    // a dot even where the locale writes a comma.
    for (const char *locale : kNumericLocales) {
        LocaleScope scope(locale);
        for (const auto &c : cases) {
            // The same row runs once per locale, so the trace needs both to identify a failure.
            SCOPED_TRACE(std::string(locale) + " " + c.size);
            EXPECT_EQ(toolkit::translateSize(QString::fromUtf8(c.size), c.unit),
                      QString::fromUtf8(c.text));
        }
    }
}

TEST(FileHelpers, listingsCountHiddenEntriesButTheContentsLeaveThemOut)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/list");
    QDir().mkpath(folder);
    EXPECT_EQ(toolkit::countFiles(folder), 0);
    // A folder with no entries gives no value at all, whereas one that holds just a hidden entry
    // gives a list that is present but empty. A caller has to handle both.
    EXPECT_FALSE(toolkit::getFileContents(folder).has_value());

    writeFile(folder + QStringLiteral("/.hidden"), "h");
    EXPECT_EQ(toolkit::countFiles(folder), 1);
    ASSERT_TRUE(toolkit::getFileContents(folder).has_value());
    EXPECT_TRUE(toolkit::getFileContents(folder)->isEmpty());

    writeFile(folder + QStringLiteral("/b.txt"), "b");
    QDir().mkpath(folder + QStringLiteral("/a"));
    // The three are .hidden, b.txt and the folder a; sub-folders count like files.
    EXPECT_EQ(toolkit::countFiles(folder), 3);
    // The trailing slash on the argument must not turn into a double slash in the returned paths.
    // The order is part of the comparison: a comes before b.txt.
    EXPECT_EQ(*toolkit::getFileContents(folder + QStringLiteral("/")),
              (QStringList {folder + QStringLiteral("/a"), folder + QStringLiteral("/b.txt")}));

    // A missing folder counts as 0, the same as an empty one, so the count cannot be used to test
    // for existence.
    EXPECT_EQ(toolkit::countFiles(dir.path() + QStringLiteral("/missing")), 0);
    EXPECT_FALSE(toolkit::getFileContents(QString()).has_value());
}

TEST(FileHelpers, readingTextFiles)
{
    QTemporaryDir dir;
    const QString crlf = dir.path() + QStringLiteral("/crlf.txt");
    writeFile(crlf, "one\r\ntwo\nthree");
    // readText hands back the line ends untouched. readTextlines splits at the carriage return and
    // at the line feed separately, which is why "\r\n" leaves an empty string between "one" and
    // "two".
    EXPECT_EQ(*toolkit::readText(crlf), QStringLiteral("one\r\ntwo\nthree"));
    EXPECT_EQ(*toolkit::readTextlines(crlf),
              (QStringList {QStringLiteral("one"), QString(), QStringLiteral("two"),
                            QStringLiteral("three")}));

    const QString accents = dir.path() + QStringLiteral("/utf8.txt");
    // The last three escaped bytes are the UTF-8 form of U+2028, the Unicode line separator, so
    // lines are split there too and not just at ASCII line ends.
    writeFile(accents, "caf\xc3\xa9\xe2\x80\xa8next");
    EXPECT_EQ(*toolkit::readTextlines(accents),
              (QStringList {QStringLiteral("café"), QStringLiteral("next")}));

    const QString latin1 = dir.path() + QStringLiteral("/latin1.txt");
    // In UTF-8 this byte opens a three-byte sequence, and here the text ends right after it. The
    // reader must give no value instead of a text with a replacement character.
    writeFile(latin1, "caf\xe9");
    EXPECT_FALSE(toolkit::readText(latin1).has_value());
    EXPECT_FALSE(toolkit::readTextlines(latin1).has_value());
    const QString broken = dir.path() + QStringLiteral("/broken.txt");
    // The bytes ff and fe never occur in UTF-8. The space is needed in the literal, because a "b"
    // directly after \xfe would be read as another hex digit.
    writeFile(broken, "a\xff\xfe b");
    EXPECT_FALSE(toolkit::readText(broken).has_value());
    EXPECT_FALSE(toolkit::readText(QString()).has_value());
    EXPECT_FALSE(toolkit::readText(dir.path() + QStringLiteral("/missing")).has_value());
    // A folder exists but has no text to read, so it is treated like a missing file.
    EXPECT_FALSE(toolkit::readText(dir.path()).has_value());
}

TEST(FileHelpers, copiesAndMovesNeverReplaceWhatIsThere)
{
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/src.txt");
    const QString target = dir.path() + QStringLiteral("/target");
    QDir().mkpath(target);
    writeFile(source, "new");

    // copyfile1 takes the folder to copy into and keeps the file's name, while copyfile2 below
    // takes the full path of the copy.
    toolkit::copyfile1(source, target);
    EXPECT_EQ(contents(target + QStringLiteral("/src.txt")), "new");
    // The source changes before the second copy so that an overwrite would show: the target must
    // still say "new", not "newer".
    writeFile(source, "newer");
    toolkit::copyfile1(source, target);
    EXPECT_EQ(contents(target + QStringLiteral("/src.txt")), "new");

    toolkit::copyfile2(source, dir.path() + QStringLiteral("/copy.txt"));
    EXPECT_EQ(contents(dir.path() + QStringLiteral("/copy.txt")), "newer");
    toolkit::copyfile2(target + QStringLiteral("/src.txt"),
                       dir.path() + QStringLiteral("/copy.txt"));
    EXPECT_EQ(contents(dir.path() + QStringLiteral("/copy.txt")), "newer");

    // A move onto an existing name leaves both items alone.
    toolkit::movefile(source, target);
    EXPECT_EQ(contents(source), "newer");
    EXPECT_EQ(contents(target + QStringLiteral("/src.txt")), "new");

    const QString other = dir.path() + QStringLiteral("/other");
    QDir().mkpath(other);
    toolkit::movefile(source, other);
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(contents(other + QStringLiteral("/src.txt")), "newer");
}

TEST(FileHelpers, aFailedMoveKeepsTheSource)
{
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/keep.txt");
    writeFile(source, "data");
    // The destination folder does not exist and must not cost the source its data; the move may
    // remove the source only once the item has arrived.
    toolkit::movefile(source, dir.path() + QStringLiteral("/no/such/folder"));
    EXPECT_EQ(contents(source), "data");

    // A folder holding something that cannot be copied (a named pipe): the copy stops, its
    // remains are removed, and the source stays whole.
    const QString tree = dir.path() + QStringLiteral("/tree");
    QDir().mkpath(tree);
    writeFile(tree + QStringLiteral("/a.txt"), "a");
    // encodeName gives the path in the bytes the system call expects, and its temporary array
    // lives until the call returns. mkfifo reports success with 0.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree + QStringLiteral("/pipe")).constData(), 0600), 0);
    const QString target = dir.path() + QStringLiteral("/target");
    QDir().mkpath(target);
    // A plain rename inside one file system would carry the pipe along. The expected result
    // therefore needs movefile to copy the content first and to delete the source only after the
    // whole copy succeeded.
    toolkit::movefile(tree, target);
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/tree")));
    EXPECT_EQ(contents(tree + QStringLiteral("/a.txt")), "a");
    // The pipe is only looked up, not read through contents, because opening a named pipe for
    // reading waits for a writer.
    EXPECT_TRUE(QFileInfo(tree + QStringLiteral("/pipe")).exists());
}

TEST(FileHelpers, foldersAreCopiedAndMovedWhole)
{
    QTemporaryDir dir;
    const QString tree = dir.path() + QStringLiteral("/tree");
    QDir().mkpath(tree + QStringLiteral("/inner"));
    writeFile(tree + QStringLiteral("/inner/leaf.txt"), "leaf");
    const QString target = dir.path() + QStringLiteral("/target");
    QDir().mkpath(target);
    // The folder keeps its own name below the target, and the leaf sits one level further down, so
    // the move has to reach into sub-folders.
    toolkit::movefile(tree, target);
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_EQ(contents(target + QStringLiteral("/tree/inner/leaf.txt")), "leaf");
}

TEST(FileHelpers, renameLogsItsOutcomeAndNeverReplaces)
{
    QTemporaryDir dir;
    const QString from = dir.path() + QStringLiteral("/from.txt");
    const QString to = dir.path() + QStringLiteral("/to.txt");
    writeFile(from, "from");
    writeFile(to, "to");

    // The outcome of renameFiles is read from stderr. A capture has to start before the call and
    // be fetched before the next one starts, since GoogleTest allows one stderr capture at a time.
    testing::internal::CaptureStderr();
    toolkit::renameFiles(from, to);
    const std::string refused = testing::internal::GetCapturedStderr();
    EXPECT_NE(refused.find("Unable to move file: "), std::string::npos) << refused;
    EXPECT_EQ(contents(to), "to");
    EXPECT_EQ(contents(from), "from");

    const QString fresh = dir.path() + QStringLiteral("/fresh.txt");
    testing::internal::CaptureStderr();
    toolkit::renameFiles(from, fresh);
    const std::string moved = testing::internal::GetCapturedStderr();
    EXPECT_NE(moved.find("Success in renaming files"), std::string::npos) << moved;
    EXPECT_EQ(contents(fresh), "from");
    EXPECT_FALSE(QFileInfo::exists(from));
}

TEST(FileHelpers, deleteAllFilesRemovesTheFolderWithHiddenEntries)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/gone");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    // A folder can be removed only when nothing is left in it, so a skipped hidden file or
    // sub-folder would keep it alive and fail the check below.
    writeFile(folder + QStringLiteral("/.hidden"), "h");
    writeFile(folder + QStringLiteral("/sub/file"), "f");
    toolkit::deleteAllFiles(folder);
    EXPECT_FALSE(QFileInfo::exists(folder));
    toolkit::deleteAllFiles(folder); // a vanished folder is no error
}

TEST(FileHelpers, trashMovesTheItemIntoTheDesktopTrash)
{
    // The data home is set up before the item is trashed, so that the item lands in this test's
    // Trash/files folder, where its arrival can be checked.
    const QString data = testsupport::freshDataHome();
    const QString item = data + QStringLiteral("/unwanted.txt");
    writeFile(item, "bye");
    toolkit::fileTrash(item);
    EXPECT_FALSE(QFileInfo::exists(item));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/Trash/files/unwanted.txt")));
    // An empty path has nothing to trash; the call just has to return.
    toolkit::fileTrash(QString());
}

TEST(FileHelpers, attributesOfItems)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/picture.png");
    // Eight bytes from the hex text and 100 zero bytes make the size of 108 expected below.
    writeFile(file, QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(100, '\0'));
    EXPECT_EQ(toolkit::getFilesize(file), 108);
    // The size of a missing file is 0, so it looks the same as that of an empty file.
    EXPECT_EQ(toolkit::getFilesize(dir.path() + QStringLiteral("/missing")), 0);
    EXPECT_EQ(toolkit::getFilesize(QString()), 0);
    EXPECT_EQ(toolkit::getfiletype1(file).value_or(QString()), QStringLiteral("image/png"));
    EXPECT_FALSE(toolkit::getfiletype2(file).isEmpty());
    EXPECT_FALSE(toolkit::getfiletype1(dir.path() + QStringLiteral("/missing")).has_value());
    ASSERT_TRUE(toolkit::getModifyDate(file).has_value());
    // The file was written moments ago; the minute leaves room for slow machines and coarse time
    // stamps, and qAbs accepts a difference in either direction.
    EXPECT_LE(qAbs(toolkit::getModifyDate(file)->secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_FALSE(toolkit::getModifyDate(QString()).has_value());
    EXPECT_FALSE(toolkit::getCreateDate(dir.path() + QStringLiteral("/missing")).has_value());

    EXPECT_TRUE(toolkit::isPathDirectory(dir.path(), false));
    EXPECT_TRUE(toolkit::isPathDirectory(dir.path(), true));
    EXPECT_FALSE(toolkit::isPathDirectory(file, true));
    // A folder named like an application but without a launcher is a plain folder.
    const QString bundle = dir.path() + QStringLiteral("/Viewer.app");
    QDir().mkpath(bundle + QStringLiteral("/Contents"));
    EXPECT_TRUE(toolkit::isPathDirectory(bundle, false));
    EXPECT_FALSE(toolkit::isPathDirectory(QString(), true));

    ASSERT_TRUE(toolkit::getVolumeName(file).has_value());
    EXPECT_FALSE(toolkit::getVolumeName(dir.path() + QStringLiteral("/missing")).has_value());
    // The root volume has to appear as a list of exactly one string, "/". The result is gathered
    // with |= so that volumes listed after it do not clear the flag.
    bool rootListed = false;
    for (const QStringList &volume : toolkit::getVolumeNames())
        rootListed |= volume == QStringList {QStringLiteral("/")};
    EXPECT_TRUE(rootListed);
}

// True means the name is not in the list yet. The comparison respects case, so "b" is free
// although "B" is taken, and with an empty list the name is free as well.
TEST(FileHelpers, uniqueInAList)
{
    const QStringList list {QStringLiteral("a"), QStringLiteral("B")};
    EXPECT_FALSE(toolkit::validateUnique(QStringLiteral("a"), list));
    EXPECT_TRUE(toolkit::validateUnique(QStringLiteral("b"), list));
    EXPECT_TRUE(toolkit::validateUnique(QStringLiteral("a"), {}));
}
