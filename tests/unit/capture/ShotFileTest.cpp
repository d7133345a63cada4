/*
 * Checks how a shot gets its name and lands in its folder: format and quality lookup, numbering,
 * the search for a free number, the move that refuses to overwrite, and the clearing of leftovers.
 * The lookup, naming and search tests work on plain values and a set of names, while the publish
 * and leftover tests use temporary folders on the real file system. There a hidden file is written
 * first and then moved to its number, and the contents read back show whether anything was
 * replaced. The leftover test needs its files and its lock in place before the one write that sets
 * off the clearing.
 */
#include "capture/ShotFile.h"

#include "TestSupport.h"
#include "platform/FileWriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using capture::ShotName;

namespace {

// True when the file opened and took every byte. An existing file is truncated, and the file is
// closed when the function returns, so its content can be read or renamed straight after.
bool writeText(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that can't be opened reads the same as an empty one, so the tests compare against content
// that isn't empty.
QByteArray readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A finished hidden file waiting for its number, as the writer leaves it.
QString hiddenFile(const QTemporaryDir &folder)
{
    // The name is fixed, so a folder holds one such file at a time and a second write replaces the
    // first.
    return folder.filePath(QStringLiteral(".shot.png.1-0123456789abcdef.part"));
}

// Dot files are listed too: without QDir::Hidden a leftover temporary file would go unnoticed and
// the checks for an empty folder would pass wrongly.
QStringList visibleFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(ShotFormatTest, PopUpRowsGiveExtensionCodeAndQualityUse)
{
    struct Case
    {
        int index;
        const char *extension;
        qint64 code;
        bool lossy;
    };
    // The code is the row index plus one, so "png" in row 4 has code 5.
    const Case cases[] = {{0, "bmp", 1, false}, {1, "gif", 2, false}, {2, "jpg", 3, true},
                          {3, "jp2", 4, true},  {4, "png", 5, false}, {5, "tif", 6, false}};
    for (const Case &c : cases) {
        const auto format = capture::shotFormat(c.index);
        ASSERT_TRUE(format) << c.index;
        EXPECT_EQ(format->extension, QLatin1String(c.extension)) << c.index;
        EXPECT_EQ(format->code, c.code) << c.index;
        EXPECT_EQ(format->lossy, c.lossy) << c.index;
    }
    // One below and one past the six rows: neither index gives a format.
    EXPECT_FALSE(capture::shotFormat(-1));
    EXPECT_FALSE(capture::shotFormat(6));
}

TEST(ShotFormatTest, QualityItemsGiveExactFactorsOnlyForTheJpegFormats)
{
    struct Case
    {
        int item;
        double factor;
    };
    // Each item takes off 0.05, so item 3 gives 1 - 3 * 0.05 = 0.85 and item 19 gives 0.05. Items
    // outside 0 to 19 fall back to full quality.
    const Case cases[]
        = {{0, 1.0}, {1, 0.95}, {3, 0.85}, {10, 0.5}, {19, 0.05}, {-1, 1.0}, {20, 1.0}};
    // The comparison is exact, so a factor off by its last bit fails here.
    for (const Case &c : cases)
        EXPECT_EQ(capture::qualityFactor(c.item), c.factor) << c.item;

    // "85%" (item 3): 0.85 for JPEG and JPEG 2000, 1.0 for the rest.
    for (int index = 0; index < 6; ++index) {
        const double expected = (index == 2 || index == 3) ? 0.85 : 1.0;
        EXPECT_EQ(capture::writtenQuality(*capture::shotFormat(index), 3), expected) << index;
    }
}

TEST(ShotNameTest, NumbersHaveAtLeastThreeDigits)
{
    const ShotName name {QStringLiteral("/d"), QStringLiteral("shot"), QStringLiteral("png")};
    struct Case
    {
        qint64 number;
        const char *fileName;
    };
    // Number 0 stands for the bare name without a suffix. Three digits are a minimum, not a limit:
    // 9 is padded to "_009", while 1000 keeps its four digits.
    const Case cases[]
        = {{0, "shot.png"},       {1, "shot_001.png"},     {9, "shot_009.png"},
           {10, "shot_010.png"},  {99, "shot_099.png"},    {100, "shot_100.png"},
           {999, "shot_999.png"}, {1000, "shot_1000.png"}, {123456, "shot_123456.png"}};
    for (const Case &c : cases)
        EXPECT_EQ(name.fileName(c.number), QLatin1String(c.fileName)) << c.number;

    // The base name is one path component of the folder, whether or not it ends in "/".
    EXPECT_EQ(name.path(2), QStringLiteral("/d/shot_002.png"));
    const ShotName slashed {QStringLiteral("/d/"), QStringLiteral("shot"), QStringLiteral("png")};
    EXPECT_EQ(slashed.path(0), QStringLiteral("/d/shot.png"));
}

TEST(ShotNameTest, SearchFindsTheFirstFreeName)
{
    struct Case
    {
        const char *what;
        QStringList existing;
        bool alwaysNumber;
        qint64 expected;
    };
    // The bare name and 001 to 099 are taken, which leaves 100 as the first free number.
    QStringList toNinetyNine {QStringLiteral("shot.jpg")};
    for (int i = 1; i <= 99; ++i)
        toNinetyNine << ShotName {{}, QStringLiteral("shot"), QStringLiteral("jpg")}.fileName(i);
    // Continues the copy with 100 to 999, so the search has to step from three digits to four.
    QStringList toNineHundredNinetyNine = toNinetyNine;
    for (int i = 100; i <= 999; ++i)
        toNineHundredNinetyNine
            << ShotName {{}, QStringLiteral("shot"), QStringLiteral("jpg")}.fileName(i);
    // The first gap wins, not the number after the highest: with 001 and 003 present the bare name
    // is still free, giving 0. With alwaysNumber the search starts at 1 and never offers the bare
    // name.
    const Case cases[] = {
        {"empty folder", {}, false, 0},
        {"empty folder, always number", {}, true, 1},
        {"base and first taken", {"shot.jpg", "shot_001.jpg"}, false, 2},
        {"base free, a gap later", {"shot_001.jpg", "shot_003.jpg"}, false, 0},
        {"base taken, always number ignores it", {"shot.jpg"}, true, 1},
        {"other formats do not count", {"shot.png", "shot_001.png"}, false, 0},
        {"up to 099", toNinetyNine, false, 100},
        {"up to 999", toNineHundredNinetyNine, false, 1000},
    };
    for (const Case &c : cases) {
        const QSet<QString> names(c.existing.begin(), c.existing.end());
        const ShotName name {QStringLiteral("/d"), QStringLiteral("shot"), QStringLiteral("jpg")};
        // The search passes full paths, and the check reduces them to file names and looks them up
        // in the set, so the folder "/d" need not exist.
        const qint64 found = capture::firstFreeNumber(name, c.alwaysNumber, [&](const QString &p) {
            return names.contains(QFileInfo(p).fileName());
        });
        EXPECT_EQ(found, c.expected) << c.what;
    }
}

TEST(PublishTest, RenameNeverReplaces)
{
    QTemporaryDir folder;
    const QString from = folder.filePath(QStringLiteral("new"));
    const QString taken = folder.filePath(QStringLiteral("taken"));
    // A link to nothing still occupies its name. A check that follows links would call it free, so
    // this target catches a rename that relies on one.
    const QString dangling = folder.filePath(QStringLiteral("dangling"));
    ASSERT_TRUE(writeText(from, "new"));
    ASSERT_TRUE(writeText(taken, "old"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere")), dangling));

    for (const QString &target : {taken, dangling}) {
        // Cleared on each turn, so that EEXIST left by the first target can't satisfy the check
        // for the second.
        errno = 0;
        EXPECT_FALSE(capture::renameNoReplace(from, target)) << target.toStdString();
        EXPECT_EQ(errno, EEXIST) << target.toStdString();
    }
    EXPECT_EQ(readText(taken), "old");
    EXPECT_EQ(readText(from), "new");

    const QString free = folder.filePath(QStringLiteral("free"));
    EXPECT_TRUE(capture::renameNoReplace(from, free));
    EXPECT_EQ(readText(free), "new");
    // The source name is gone after success: the file was moved, not copied.
    EXPECT_FALSE(QFileInfo::exists(from));
}

TEST(PublishTest, NameTakenMeanwhileMakesTheSearchGoOn)
{
    struct Case
    {
        const char *what;
        QStringList before; // files there when the name was chosen
        QStringList meanwhile; // files made while the shot was written
        qint64 chosen;
        const char *published;
    };
    // The chosen number is where publishing starts, not a promise. In the third case 1 was chosen,
    // 001 and 002 are taken by then, and the shot ends up as 003.
    const Case cases[] = {
        {"nothing in the way", {}, {}, 0, "shot.png"},
        {"chosen name taken", {}, {"shot.png"}, 0, "shot_001.png"},
        {"several taken", {"shot.png"}, {"shot_001.png", "shot_002.png"}, 1, "shot_003.png"},
        {"always number, taken", {}, {"shot_001.png"}, 1, "shot_002.png"},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        const ShotName name {folder.path(), QStringLiteral("shot"), QStringLiteral("png")};
        // Each file holds its own name as content, so the check after publishing can tell if one
        // was overwritten.
        for (const QString &file : c.before + c.meanwhile)
            ASSERT_TRUE(writeText(folder.filePath(file), file.toUtf8()));
        const QString temporary = hiddenFile(folder);
        ASSERT_TRUE(writeText(temporary, "picture"));

        const capture::PublishResult result = capture::publishNumbered(temporary, name, c.chosen);
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error.toStdString();
        EXPECT_EQ(QFileInfo(result.path).fileName(), QLatin1String(c.published)) << c.what;
        EXPECT_EQ(readText(result.path), "picture") << c.what;
        for (const QString &file : c.before + c.meanwhile)
            EXPECT_EQ(readText(folder.filePath(file)), file.toUtf8()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(temporary)) << c.what;
    }
}

TEST(PublishTest, FailureIsReportedAndLeavesNothingBehind)
{
    QTemporaryDir folder;
    const QString temporary = hiddenFile(folder);
    ASSERT_TRUE(writeText(temporary, "picture"));

    // The destination folder vanished while the shot was written.
    const ShotName gone {folder.filePath(QStringLiteral("gone")), QStringLiteral("shot"),
                         QStringLiteral("png")};
    const capture::PublishResult result = capture::publishNumbered(temporary, gone, 0);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    // The temporary file lay in the folder that still exists, so an empty listing shows that the
    // failed publish removed it.
    EXPECT_TRUE(visibleFiles(folder.path()).isEmpty());

    // A name too long for the file system.
    ASSERT_TRUE(writeText(temporary, "picture"));
    // The 300 letters and ".png" exceed the 255 bytes that common file systems allow for one name.
    // This failure differs from a taken name: trying higher numbers could not cure it.
    const ShotName tooLong {folder.path(), QString(300, QLatin1Char('a')), QStringLiteral("png")};
    EXPECT_FALSE(capture::publishNumbered(temporary, tooLong, 0).ok());
    EXPECT_TRUE(visibleFiles(folder.path()).isEmpty());
}

// Earlier versions wrote a shot to a hidden file of their own before giving it its number; what
// a killed one left goes with the next write in the folder, as the writer's own leftovers do.
TEST(AbandonedShotTest, OnlyThisUsersFilesOfEndedProcessesAreRemoved)
{
    QTemporaryDir folder;
    const QString ended = QString::number(testsupport::endedProcessId());
    // The test's own process is certainly running, so files carrying its id must survive.
    const QString running = QString::number(QCoreApplication::applicationPid());
    const QString random = QStringLiteral("0123456789abcdef");
    struct Case
    {
        QString name;
        bool removed;
    };
    // The removed names have a leading dot, the id of an ended process, 16 lowercase hex digits
    // and ".part", with at most a six-letter ending after it. Each later row breaks one part of
    // that pattern, such as a short or uppercase hex part, an empty id or a three-letter ending.
    const Case cases[] = {
        {".shot-" + ended + "-" + random + ".part", true},
        {".shot-" + ended + "-" + random + ".part.AbCdEf", true}, // their image writer's own
        {".shot-" + running + "-" + random + ".part", false},
        {".shot-" + running + "-" + random + ".part.AbCdEf", false},
        {"shot-" + ended + "-" + random + ".part", false},
        {".shot-" + ended + "-" + random + ".png", false},
        {".shot-" + ended + "-" + random + ".partial", false},
        {".shot-" + ended + "-" + random + ".part.old", false},
        {".shot-" + ended + "-" + random + ".part.AbCdEf.png", false},
        {".shot-" + ended + "-0123.part", false},
        {".shot-" + ended + "-0123456789ABCDEF.part", false},
        {".shot--" + random + ".part", false},
        {".Shot-" + ended + "-" + random + ".part", false},
    };
    for (const Case &c : cases)
        ASSERT_TRUE(writeText(folder.filePath(c.name), "picture"));
    // Named as a leftover, but a folder, a link (its target is no leftover), one held by a writer
    // whose process id is not seen here and, where this test may give files away, another
    // user's file.
    const QString prefix = ".shot-" + ended + "-";
    // The changed first hex digit keeps this name and the ones below apart from those in the table
    // while still matching the pattern.
    ASSERT_TRUE(QDir(folder.path()).mkdir(prefix + "1123456789abcdef.part"));
    ASSERT_TRUE(writeText(folder.filePath(QStringLiteral("target")), "target"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("target")),
                            folder.filePath(prefix + "2123456789abcdef.part")));
    const QString othersFile = folder.filePath(prefix + "3123456789abcdef.part");
    ASSERT_TRUE(writeText(othersFile, "picture"));
    // Changing the owner needs root, so the user id is tested first. Otherwise the file stays this
    // user's own and nothing is expected of it at the end.
    const bool givenAway
        = ::geteuid() == 0 && ::chown(QFile::encodeName(othersFile), 65534, 65534) == 0;
    const QString held = folder.filePath(prefix + "4123456789abcdef.part");
    ASSERT_TRUE(writeText(held, "picture"));
    // The descriptor is left open on purpose, since closing it would drop the flock lock. LOCK_NB
    // makes a lock that can't be had fail at once instead of hanging the test. The name carries an
    // ended process id, so the lock is the sign that the file is in use.
    const testsupport::HeldInChild writer([&] {
        const int fd = ::open(QFile::encodeName(held).constData(), O_RDWR);
        return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    });
    ASSERT_TRUE(writer.held());

    // This ordinary write of another file triggers the clearing. The writer object must still be
    // alive here to keep its lock.
    ASSERT_TRUE(platform::writeWholeFile(folder.filePath(QStringLiteral("next.png")), "next"));

    // Checks both directions: listed leftovers are gone and near misses remain.
    for (const Case &c : cases)
        EXPECT_EQ(QFileInfo::exists(folder.filePath(c.name)), !c.removed) << c.name.toStdString();
    EXPECT_TRUE(QFileInfo(folder.filePath(prefix + "1123456789abcdef.part")).isDir());
    // Asks about the link itself, and the next check shows that its target wasn't touched through
    // it either.
    EXPECT_TRUE(QFileInfo(folder.filePath(prefix + "2123456789abcdef.part")).isSymLink());
    EXPECT_EQ(readText(folder.filePath(QStringLiteral("target"))), "target");
    EXPECT_TRUE(QFileInfo::exists(held));
    if (givenAway) {
        EXPECT_TRUE(QFileInfo::exists(othersFile));
    }
}
