/*
 * Checks cursor loading from a single file, from a folder read in catalogue order, and from a
 * theme found through the search path and its inheritance. The first two tests read the machine's
 * own theme, so they need one installed with a full set. Tests that need known pictures write
 * small files into temporary folders, where colours and hot spots tell which file was read.
 */
#include "CursorFiles.h"
#include "TestSupport.h"

#include "platform/CursorTheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

using namespace platform;
using testsupport::ClaimedImage;
using testsupport::CursorFrame;
using testsupport::writeCursorFile;

namespace {

// False for a null picture too: its size is 0 x 0, and an empty rectangle contains no point. In a
// 24 x 24 picture 23, 23 is inside and 24, 24 is not.
bool hotSpotInside(const CursorPicture &cursor)
{
    return QRect(QPoint(0, 0), cursor.image.size()).contains(cursor.hotSpot);
}

void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT returns from this function only, so the calling test goes on; the macro also
    // needs the function to return void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(CursorTheme, InstalledThemeHasEveryStandardCursor)
{
    const QList<CursorPicture> cursors = standardCursors();
    ASSERT_EQ(cursors.size(), standardCursorCount);
    for (int i = 0; i < cursors.size(); ++i) {
        SCOPED_TRACE(standardCursorFileNames(StandardCursor(i)).constFirst().toStdString());
        EXPECT_FALSE(cursors.at(i).isNull());
        EXPECT_TRUE(hotSpotInside(cursors.at(i)));
        EXPECT_EQ(cursors.at(i).image.format(), QImage::Format_ARGB32_Premultiplied);
    }
}

TEST(CursorTheme, InstalledThemeHasEveryFolderCursor)
{
    const QString folder = systemCursorsFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(folder).fileName(), QStringLiteral("cursors"));
    EXPECT_FALSE(folder.endsWith(QLatin1Char('/')));

    const QList<CursorPicture> cursors = folderCursors(folder);
    ASSERT_EQ(cursors.size(), 23);
    for (int i = 0; i < cursors.size(); ++i) {
        SCOPED_TRACE(folderCursorNames().at(i).toStdString());
        EXPECT_FALSE(cursors.at(i).isNull());
        EXPECT_TRUE(hotSpotInside(cursors.at(i)));
    }
}

TEST(CursorTheme, FolderCursorNamesAreTheCatalogueOrder)
{
    // folderCursors() answers by position in this list, so its order is part of the result; the
    // count, both ends and position 7 are pinned here.
    const QStringList &names = folderCursorNames();
    ASSERT_EQ(names.size(), 23);
    EXPECT_EQ(names.constFirst(), QStringLiteral("cell"));
    EXPECT_EQ(names.at(7), QStringLiteral("screenshotselection"));
    EXPECT_EQ(names.constLast(), QStringLiteral("zoomout"));
    for (const QString &name : names)
        EXPECT_FALSE(folderCursorFileNames(name).isEmpty()) << name.toStdString();
    // A name outside the catalogue yields no file names, so for ../cell there is nothing to join
    // to a folder. The next check must hold whether or not the Adwaita folder exists on this
    // machine.
    EXPECT_TRUE(folderCursorFileNames(QStringLiteral("../cell")).isEmpty());
    EXPECT_TRUE(
        folderCursor(QStringLiteral("/usr/share/icons/Adwaita/cursors"), QStringLiteral("default"))
            .isNull());
}

// Some cursors present (one under an older name), one damaged, the rest missing: still 23
// entries, each at its own position.
TEST(CursorTheme, FolderWithMissingFilesKeepsEveryPosition)
{
    QTemporaryDir dir;
    ASSERT_TRUE(
        writeCursorFile(dir.filePath(QStringLiteral("cell")), {{24, {11, 12}, 0xff102030}}));
    // The file named link has to answer for makealias, and zoom-out for zoomout; their hot spot
    // and colour show later that each landed in its own place.
    ASSERT_TRUE(writeCursorFile(dir.filePath(QStringLiteral("link")), {{24, {2, 3}, 0xff00ff00}}));
    ASSERT_TRUE(
        writeCursorFile(dir.filePath(QStringLiteral("zoom-out")), {{24, {20, 4}, 0x80400000}}));
    writeText(dir.filePath(QStringLiteral("help")), "not a cursor file");

    const QList<CursorPicture> cursors = folderCursors(dir.path());
    ASSERT_EQ(cursors.size(), 23);
    const QStringList &names = folderCursorNames();
    for (int i = 0; i < 23; ++i) {
        SCOPED_TRACE(names.at(i).toStdString());
        const bool present = i == names.indexOf("cell") || i == names.indexOf("makealias")
            || i == names.indexOf("zoomout");
        EXPECT_EQ(cursors.at(i).isNull(), !present);
    }
    const CursorPicture cell = cursors.at(names.indexOf("cell"));
    EXPECT_EQ(cell.image.size(), QSize(24, 24));
    EXPECT_EQ(cell.hotSpot, QPoint(11, 12));
    EXPECT_EQ(cell.image.pixel(5, 5), 0xff102030);
    EXPECT_EQ(cursors.at(names.indexOf("makealias")).hotSpot, QPoint(2, 3));
    // pixel() does not undo premultiplication, so red 0x40 at alpha 0x80 must come back unchanged;
    // divided by alpha it would read about 0x80.
    EXPECT_EQ(cursors.at(names.indexOf("zoomout")).image.pixel(0, 0), 0x80400000);
}

struct FileCase
{
    const char *name;
    QList<CursorFrame> frames;
    QSize size;
    QPoint hotSpot;
    QRgb pixel;
};

TEST(CursorTheme, ReadsCursorFilesAtTheNominalSize)
{
    // The size wanted is 24; of 22 and 48 the first is nearer, by 2 against 24. In 0x80ff4020 red
    // 0xff exceeds alpha 0x80, which premultiplied colour cannot, so it is cut to 0x80 while 0x40
    // and 0x20 stay: 0x80804020. 23 is the last pixel position in a side of 24.
    const FileCase cases[] = {
        {"24 among several sizes",
         {{16, {1, 1}, 0xff0000ff}, {24, {5, 6}, 0xffff0000}, {32, {9, 9}, 0xff00ff00}},
         {24, 24},
         {5, 6},
         0xffff0000},
        {"nearest size when 24 is missing",
         {{22, {4, 4}, 0xff111111}, {48, {9, 9}, 0xff222222}},
         {22, 22},
         {4, 4},
         0xff111111},
        {"colour above alpha is clamped", {{24, {0, 0}, 0x80ff4020}}, {24, 24}, {0, 0}, 0x80804020},
        {"hot spot on the far edge", {{24, {23, 23}, 0xff000000}}, {24, 24}, {23, 23}, 0xff000000},
    };
    QTemporaryDir dir;
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same path, so a picture remembered from the case before would
        // fail here.
        const QString path = dir.filePath(QStringLiteral("cursor"));
        ASSERT_TRUE(writeCursorFile(path, c.frames));
        const CursorPicture cursor = readCursorFile(path);
        ASSERT_FALSE(cursor.isNull());
        EXPECT_EQ(cursor.image.size(), c.size);
        EXPECT_EQ(cursor.hotSpot, c.hotSpot);
        EXPECT_EQ(cursor.image.pixel(c.size.width() / 2, c.size.height() / 2), c.pixel);
        EXPECT_TRUE(hotSpotInside(cursor));
    }
    EXPECT_TRUE(readCursorFile(dir.filePath(QStringLiteral("missing"))).isNull());
    EXPECT_TRUE(readCursorFile(dir.path()).isNull());
}

// The user's theme holds an arrow file claiming a picture no cursor has: it is refused at once,
// in a child bounded in memory and time, with one log line, and the theme's other cursors load.
TEST(CursorTheme, RefusesCursorFilesBeyondAnyRealCursor)
{
    struct Case
    {
        const char *name;
        QList<ClaimedImage> images;
        qint64 length;
        const char *logged; // part of the one log line; null when the arrow is read
    };
    // 32767 x 16384 pixels at 4 bytes make 2147418112 bytes, just under 2 GiB: the sparse file is
    // long enough for its claim, the small one, 64 bytes, is not, and both must be refused. 4096 x
    // 4096 needs only 64 MiB, less than the child's memory bound, so there the claim itself must
    // be turned down. The 256 entry must not matter, as 24 is the size read.
    const Case cases[] = {
        {"a 2 GiB sparse file claiming 32767 x 16384",
         {{24, 32767, 16384, false}},
         qint64(2) << 30,
         "not read: 2147483648 bytes"},
        {"a small file claiming 32767 x 16384",
         {{24, 32767, 16384, false}},
         0,
         "not read: its picture claims 32767 x 16384 pixels"},
        {"the size nearest the nominal one claims too much",
         {{32, 32, 32, true}, {24, 4096, 4096, false}},
         0,
         "claims 4096 x 4096 pixels"},
        {"too large only at a size that is not read",
         {{24, 24, 24, true}, {256, 32767, 16384, false}},
         0,
         nullptr},
        {"1024 pixels a side", {{24, 1024, 1024, true}}, 0, nullptr},
    };
    QTemporaryDir dir;
    // With dir as search path and default as theme the lookup leads here; a theme with its own
    // cursors folder needs no index.theme.
    const QString cursors = dir.filePath(QStringLiteral("default/cursors"));
    ASSERT_TRUE(QDir().mkpath(cursors));
    ASSERT_TRUE(writeCursorFile(cursors + "/text", {{24, {12, 12}, 0xff00ff00}}));
    const QString arrow = cursors + "/default";
    const testsupport::ScopedEnvironment path("XCURSOR_PATH", dir.path().toLocal8Bit());
    const testsupport::ScopedEnvironment theme("XCURSOR_THEME", "default");
    // Exit codes: 0 as expected; 1 the arrow read or refused wrongly; 2 the text cursor not
    // read; 3 not the one log line.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(arrow);
        ASSERT_TRUE(testsupport::writeClaimingCursorFile(arrow, c.images, c.length));
        // A gtest failure recorded in a child process does not reach the parent, so the checks
        // answer by exit code. The memory bound 256 << 20 is 268435456, or 256 MiB.
        const int outcome = testsupport::runBounded(
            [&] {
                ::testing::internal::CaptureStderr();
                const QList<CursorPicture> loaded = standardCursors();
                const QString log
                    = QString::fromStdString(::testing::internal::GetCapturedStderr());
                const CursorPicture &pointer = loaded.at(int(StandardCursor::Arrow));
                // A log text is expected exactly when the picture is null; one that loads must
                // show the opaque blue that writeClaimingCursorFile() puts in its pixels.
                if (pointer.isNull() != bool(c.logged)
                    || (!pointer.isNull() && pointer.image.pixel(1, 1) != 0xff0000ff))
                    return 1;
                if (loaded.at(int(StandardCursor::IBeam)).hotSpot != QPoint(12, 12))
                    return 2;
                // Only lines naming the arrow file count, so messages about other cursors this
                // theme lacks do not disturb the check.
                const QStringList lines = log.split(QLatin1Char('\n')).filter(arrow);
                const bool logged = c.logged
                    ? lines.size() == 1 && lines.constFirst().contains(QLatin1String(c.logged))
                    : lines.isEmpty();
                if (!logged)
                    std::fprintf(stderr, "%s", qPrintable(log));
                return logged ? 0 : 3;
            },
            256 << 20, 10);
        EXPECT_EQ(outcome, 0);
    }
}

// A theme tree: "default" names the real theme on its Inherits line, as distributions ship it.
class ThemeTree : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so each gets a fresh tree. It spans two search
    // folders, so that a theme can inherit from one lying in the other folder.
    void SetUp() override
    {
        first = dir.filePath(QStringLiteral("first"));
        second = dir.filePath(QStringLiteral("second"));
        path = {first, second};
        // The theme called missing exists in neither folder and has to be passed over; the blank
        // before real must not become part of the name.
        writeText(first + "/default/index.theme", "[Icon Theme]\nInherits=missing, real\n");
        writeText(second + "/real/index.theme", "[Icon Theme]\nName=Real\n");
        QDir().mkpath(second + "/real/cursors");
        ASSERT_TRUE(writeCursorFile(second + "/real/cursors/default", {{24, {3, 4}, 0xff0000ff}}));
        ASSERT_TRUE(writeCursorFile(second + "/real/cursors/text", {{24, {12, 12}, 0xff00ff00}}));
        // A child theme with a cursors folder of its own that lacks most cursors.
        writeText(first + "/child/index.theme", "[Icon Theme]\nInherits = real\n");
        QDir().mkpath(first + "/child/cursors");
        ASSERT_TRUE(writeCursorFile(first + "/child/cursors/text", {{24, {1, 1}, 0xffff0000}}));
        // Two themes that inherit each other and hold no cursors: the search has to end with
        // nothing instead of going round.
        writeText(first + "/loopA/index.theme", "[Icon Theme]\nInherits=loopB\n");
        writeText(second + "/loopB/index.theme", "[Icon Theme]\nInherits=loopA\n");
        // Inherits counts only under [Icon Theme], so this theme leads nowhere.
        writeText(first + "/other/index.theme", "[Other Section]\nInherits=real\n");
    }

    QTemporaryDir dir;
    QString first;
    QString second;
    QStringList path;
};

TEST_F(ThemeTree, FindsTheCursorsFolderThroughInherits)
{
    struct Case
    {
        const char *theme;
        QString folder;
    };
    // The child theme stops at its own folder although that lacks most cursors. ../second/real
    // would reach an existing theme if simply joined to first, so a name with a path in it must be
    // refused.
    const Case cases[] = {
        {"default", second + "/real/cursors"},
        {"real", second + "/real/cursors"},
        {"child", first + "/child/cursors"},
        {"loopA", QString()},
        {"other", QString()},
        {"absent", QString()},
        {"../second/real", QString()},
        {"", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.theme);
        EXPECT_EQ(themeCursorsFolder(QString::fromLatin1(c.theme), path), c.folder);
    }
}

TEST_F(ThemeTree, FindsNamedCursorsInTheThemeOrWhatItInherits)
{
    EXPECT_EQ(themeCursor(QStringLiteral("default"), QStringLiteral("default"), path).hotSpot,
              QPoint(3, 4));
    // The child's own file wins; what it lacks comes from the theme it inherits.
    EXPECT_EQ(themeCursor(QStringLiteral("text"), QStringLiteral("child"), path).hotSpot,
              QPoint(1, 1));
    EXPECT_EQ(themeCursor(QStringLiteral("default"), QStringLiteral("child"), path).hotSpot,
              QPoint(3, 4));
    EXPECT_TRUE(
        themeCursor(QStringLiteral("../real/cursors/default"), QStringLiteral("child"), path)
            .isNull());
}

TEST(CursorTheme, SearchPathAndThemeComeFromTheEnvironment)
{
    {
        // A leading ~ becomes the home folder and the empty entry between the two colons is
        // dropped; the others keep their order, whether or not they exist.
        const testsupport::ScopedEnvironment variable("XCURSOR_PATH", "~/icons:/opt/icons::/x");
        EXPECT_EQ(cursorSearchPath(),
                  (QStringList {QDir::homePath() + "/icons", "/opt/icons", "/x"}));
    }
    {
        // An empty variable counts as unset, so the built-in list applies; only one of its folders
        // is checked.
        const testsupport::ScopedEnvironment variable("XCURSOR_PATH", "");
        EXPECT_TRUE(cursorSearchPath().contains(QStringLiteral("/usr/share/icons")));
    }
    {
        const testsupport::ScopedEnvironment variable("XCURSOR_THEME", "Breeze_Snow");
        EXPECT_EQ(cursorThemeName(), QStringLiteral("Breeze_Snow"));
    }
    {
        // Only the refusal is checked, as the name used instead depends on the themes this machine
        // has.
        const testsupport::ScopedEnvironment variable("XCURSOR_THEME", "../evil");
        EXPECT_NE(cursorThemeName(), QStringLiteral("../evil"));
    }
}

// Unconfigured, the theme is "default" where it leads to cursors, else "Adwaita".
TEST_F(ThemeTree, UnconfiguredThemeIsDefaultElseAdwaita)
{
    // Outlives both blocks below, so a theme set in the surrounding environment cannot decide the
    // name.
    const testsupport::ScopedEnvironment noTheme("XCURSOR_THEME", "");
    {
        const testsupport::ScopedEnvironment variable("XCURSOR_PATH",
                                                      path.join(QLatin1Char(':')).toLocal8Bit());
        EXPECT_EQ(cursorThemeName(), QStringLiteral("default"));
        EXPECT_EQ(systemCursorsFolder(), second + "/real/cursors");
    }
    {
        // The second folder alone has no theme called default; Adwaita is the answer though it is
        // not there either.
        const testsupport::ScopedEnvironment variable("XCURSOR_PATH", second.toLocal8Bit());
        EXPECT_EQ(cursorThemeName(), QStringLiteral("Adwaita"));
    }
}

} // namespace
