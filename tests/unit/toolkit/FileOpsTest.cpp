/*
 * Checks how the application's folders are derived from the environment and how the basic file
 * operations treat folders, links and empty paths. The AppPaths tests change the data or
 * configuration home and expect the next call to follow, with a fixed fallback when the value is
 * not an absolute path. The FileOps tests build small trees in temporary folders and then look
 * both at what had to change and at what had to stay. The path and bookmark conversions are
 * compared by the local path they lead to.
 */
#include "toolkit/FileOps.h"
#include "TestSupport.h"
#include "toolkit/AppPaths.h"
#include "toolkit/DesktopPicture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace toolkit;

namespace {

// The default content serves tests that only need the file to exist. Opening does not create
// parent folders, so these have to be made first.
void writeFile(const QString &path, const QByteArray &data = "x")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

const char *const kEntries[] = {"Data0.data", "Data1.data", "Data2.data", "Data3.data",
                                "Data4.data", "Presets",    "Data5.data", "Settings"};

} // namespace

TEST(AppPaths, everyEntryLiesDirectlyInsideTheAppFolder)
{
    const QString data = testsupport::freshDataHome();
    const QString folder = appFolder(QStringLiteral("PointerShot"));
    EXPECT_EQ(folder, data + QStringLiteral("/PointerShot"));
    for (const char *entry : kEntries) {
        const QString path
            = appEntryPath(QStringLiteral("PointerShot"), QString::fromLatin1(entry));
        // QFileInfo::path is the part before the last slash, so an entry placed one level deeper,
        // or beside the folder, would fail here.
        EXPECT_EQ(QFileInfo(path).path(), folder) << entry;
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromLatin1(entry));
    }
}

TEST(AppPaths, nothingIsCached)
{
    const QString first = testsupport::freshDataHome();
    EXPECT_EQ(appEntryPath("One", "Settings"), first + "/One/Settings");
    EXPECT_EQ(appEntryPath("Two", "Settings"), first + "/Two/Settings");
    // Asking for "Two" again after the data home has changed shows that no result is remembered,
    // neither per name nor for the whole process.
    const QString second = testsupport::freshDataHome();
    EXPECT_EQ(appEntryPath("Two", "Settings"), second + "/Two/Settings");
}

// Only an absolute data home is used; an empty or relative one stands for ~/.local/share.
TEST(AppPaths, aRelativeDataHomeIsIgnored)
{
    // The test counts on the data home lying two levels below the home folder. cleanPath resolves
    // the ".." parts in the text alone, so the result can be compared as a string.
    const QString home = QDir::cleanPath(testsupport::freshDataHome() + "/../..");
    const QString fallback = home + "/.local/share/PointerShot";
    const struct
    {
        QByteArray dataHome;
        QString folder;
    } cases[] = {
        {"relative/data", fallback},
        {"data", fallback},
        {"./data", fallback},
        {"../data", fallback},
        {"", fallback},
        {(home + "/elsewhere").toLocal8Bit(), home + "/elsewhere/PointerShot"},
    };
    for (const auto &c : cases) {
        // The variable is set anew for each row by an object that lives for one pass of the loop.
        const testsupport::ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        const std::string folder = c.folder.toStdString();
        EXPECT_EQ(appFolder("PointerShot").toStdString(), folder) << c.dataHome.constData();
        EXPECT_EQ(appEntryPath("PointerShot", "Settings").toStdString(), folder + "/Settings")
            << c.dataHome.constData();
        // The URL form has to name the same folder, without a trailing slash.
        EXPECT_EQ(applicationDataDirectory("PointerShot").toLocalFile().toStdString(), folder)
            << c.dataHome.constData();
    }
}

// The same holds for the configuration home: a relative one stands for ~/.config, where the
// desktop's own settings (its picture among them) are read, never a folder below the current one.
TEST(AppPaths, aRelativeConfigHomeIsIgnored)
{
    const QString home = QDir::cleanPath(testsupport::freshDataHome() + "/../..");
    QTemporaryDir startedIn;
    ASSERT_TRUE(startedIn.isValid());
    // The working folder lies one level below the temporary one, so that "../config" still points
    // inside it.
    const QString work = startedIn.filePath("work");
    ASSERT_TRUE(QDir().mkpath(work));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work));
    // Each folder's desktop settings name a picture of their own.
    const auto plasmaIn = [](const QString &folder, const QString &picture) {
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFile(folder + "/plasma-org.kde.plasma.desktop-appletsrc",
                  "[Containments][1]\nlastScreen=0\n\n"
                  "[Containments][1][Wallpaper][org.kde.image][General]\nImage=file://"
                      + picture.toUtf8() + "\n");
    };
    plasmaIn(home + "/.config", "/pics/home.png");
    plasmaIn(home + "/elsewhere", "/pics/elsewhere.png");
    // These are decoys. If a relative value were resolved against the current folder, the picture
    // found would be /pics/below.png. Three folders are enough for the four relative rows, because
    // "config" and "./config" are the same place.
    for (const char *below : {"relative/config", "config", "../config"})
        plasmaIn(QDir(work).filePath(below), "/pics/below.png");
    const struct
    {
        QByteArray configHome;
        QString folder;
        QString picture;
    } cases[] = {
        {"relative/config", home + "/.config", "/pics/home.png"},
        {"config", home + "/.config", "/pics/home.png"},
        {"./config", home + "/.config", "/pics/home.png"},
        {"../config", home + "/.config", "/pics/home.png"},
        {"", home + "/.config", "/pics/home.png"},
        {(home + "/elsewhere").toLocal8Bit(), home + "/elsewhere", "/pics/elsewhere.png"},
    };
    // The desktop has to be KDE for the Plasma settings written above to be the ones consulted.
    const testsupport::ScopedEnvironment desktop("XDG_CURRENT_DESKTOP", "KDE");
    for (const auto &c : cases) {
        const testsupport::ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        // The namespace has to be written out, because the local variable configHome hides the
        // function of the same name.
        EXPECT_EQ(toolkit::configHome().toStdString(), c.folder.toStdString())
            << c.configHome.constData();
        EXPECT_EQ(currentDesktopPicture().value_or("none").toStdString(), c.picture.toStdString())
            << c.configHome.constData();
    }
    // The current folder belongs to the whole process, so it is put back before startedIn deletes
    // the folder it points to.
    QDir::setCurrent(previous);
}

TEST(AppPaths, aNameThatIsNoFolderNameGivesNoPath)
{
    testsupport::freshDataHome();
    // "." and ".." would mean the data home itself or its parent, and a slash would add a level or
    // start at the root. The last name has a NUL in the middle; the explicit length of 3 keeps
    // fromUtf16 from stopping there.
    for (const QString &name :
         {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"),
          QStringLiteral("/"), QString::fromUtf16(u"a\0b", 3)}) {
        EXPECT_TRUE(appFolder(name).isEmpty()) << name.toStdString();
        EXPECT_TRUE(appEntryPath(name, "Settings").isEmpty()) << name.toStdString();
    }
}

TEST(FileOps, fileExists)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("file"));
    // The link itself is there but its target is not. fileExists follows links, so it has to
    // answer false.
    QFile::link(dir.filePath("missing"), dir.filePath("dangling"));
    EXPECT_FALSE(fileExists(QString()));
    EXPECT_FALSE(fileExists(""));
    EXPECT_TRUE(fileExists(dir.path()));
    EXPECT_TRUE(fileExists(dir.filePath("file")));
    EXPECT_FALSE(fileExists(dir.filePath("missing")));
    EXPECT_FALSE(fileExists(dir.filePath("dangling")));
}

TEST(FileOps, createFolder)
{
    QTemporaryDir dir;
    const QString deep = dir.filePath("a/b");
    createFolder(deep);
    EXPECT_TRUE(QFileInfo(deep).isDir());

    writeFile(dir.filePath("a/b/keep"));
    // Creating a folder that already exists must leave its content alone, and below, a plain file
    // in the way stays a file.
    createFolder(deep);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("a/b/keep")));

    writeFile(dir.filePath("plain"));
    createFolder(dir.filePath("plain"));
    EXPECT_TRUE(QFileInfo(dir.filePath("plain")).isFile());

    createFolder("");
}

TEST(FileOps, fileDeleteRemovesAFolderWithItsContents)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("f/sub/deeper"));
    writeFile(dir.filePath("f/one"));
    writeFile(dir.filePath("f/sub/deeper/two"));
    writeFile(dir.filePath("f/.hidden"));
    fileDelete(dir.filePath("f"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("f")));

    writeFile(dir.filePath("file"));
    fileDelete(dir.filePath("file"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("file")));

    // Neither a missing name nor an empty path may affect the folder around it, which is checked
    // last.
    fileDelete(dir.filePath("missing"));
    fileDelete("");
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

// A folder given to fileDelete may hold links to places outside it; they go as links.
TEST(FileOps, fileDeleteNeverFollowsALinkOutOfItsFolder)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    QDir().mkpath(outside + "/inner");
    writeFile(outside + "/precious");
    writeFile(outside + "/inner/precious");

    struct Case
    {
        const char *name;
        QString link; // created inside the folder that is deleted, pointing outside
    };
    const Case cases[] = {{"link to a folder", "victim/escape"},
                          {"link to a file", "victim/escape-file"},
                          {"link in a sub-folder", "victim/sub/escape"}};
    for (const Case &c : cases) {
        // The previous pass deleted victim, so it is rebuilt each time. The outside folder is kept
        // across the passes, and checking it in each one ties any loss to the link that caused it.
        QDir().mkpath(dir.filePath("victim/sub"));
        const QString target = QString(c.link).endsWith("file") ? outside + "/precious" : outside;
        ASSERT_TRUE(QFile::link(target, dir.filePath(c.link))) << c.name;
        fileDelete(dir.filePath("victim"));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("victim"))) << c.name;
        EXPECT_TRUE(QFileInfo::exists(outside + "/precious")) << c.name;
        EXPECT_TRUE(QFileInfo::exists(outside + "/inner/precious")) << c.name;
    }

    // The path itself a link to a folder: the link goes, the folder stays whole.
    for (const char *given : {"link", "link/", "link//"}) {
        ASSERT_TRUE(QFile::link(outside, dir.filePath("link")));
        fileDelete(dir.filePath(given));
        // isSymLink looks at the link itself. QFileInfo::exists follows it and would also be false
        // if the folder had been deleted and the link left behind.
        EXPECT_FALSE(QFileInfo(dir.filePath("link")).isSymLink()) << given;
        EXPECT_TRUE(QFileInfo::exists(outside + "/inner/precious")) << given;
    }
}

TEST(FileOps, getlastpath)
{
    const struct
    {
        QString path, expected;
    } cases[] = {{"/home/u/.local/share/PointerShot/Settings", "Settings"},
                 {"/a/b/", "b"},
                 {"/a/b//", "b"},
                 {"b", "b"},
                 {"/", "/"},
                 {"", ""},
                 {"/a/.bashrc", ".bashrc"}};
    for (const auto &c : cases)
        EXPECT_EQ(getlastpath(c.path), c.expected) << c.path.toStdString();
}

TEST(FileOps, convertpathURLMarksFolders)
{
    // The same path is converted both ways: the trailing slash that marks a folder comes from the
    // flag.
    const QUrl folder = convertpathURL("/tmp/some folder", true);
    const QUrl file = convertpathURL("/tmp/some folder", false);
    EXPECT_TRUE(folder.isLocalFile());
    EXPECT_EQ(folder.toLocalFile(), "/tmp/some folder/");
    EXPECT_EQ(file.toLocalFile(), "/tmp/some folder");
    // A relative path is completed with the current folder, so the URL is absolute.
    EXPECT_EQ(convertpathURL("relative", false).toLocalFile(),
              QDir::current().filePath("relative"));
    EXPECT_TRUE(convertpathURL("", true).isEmpty());
}

TEST(FileOps, bookmarkRoundTrip)
{
    QTemporaryDir dir;
    for (const bool markedAsFolder : {false, true}) {
        const QByteArray bookmark
            = convertURLtoBookmark(convertpathURL(dir.path(), markedAsFolder));
        ASSERT_FALSE(bookmark.isEmpty());
        const QUrl resolved = convertBookmarktoURL(bookmark);
        // Canonical paths drop the trailing slash of the folder form and resolve links in the
        // temporary path. A bookmark that did not resolve would give an empty path and fail the
        // comparison.
        EXPECT_EQ(QFileInfo(resolved.toLocalFile()).canonicalFilePath(),
                  QFileInfo(dir.path()).canonicalFilePath());
    }
    // Only local files can be bookmarked, and bytes that are no bookmark give an empty URL.
    EXPECT_TRUE(convertURLtoBookmark(QUrl("https://example.org/")).isEmpty());
    EXPECT_TRUE(convertBookmarktoURL(QByteArray("not a bookmark")).isEmpty());
    EXPECT_TRUE(convertBookmarktoURL(QByteArray()).isEmpty());

    // A folder removed after its bookmark was made no longer resolves.
    QDir().mkpath(dir.filePath("gone"));
    const QByteArray made = convertURLtoBookmark(convertpathURL(dir.filePath("gone"), true));
    QDir(dir.filePath("gone")).removeRecursively();
    EXPECT_TRUE(convertBookmarktoURL(made).isEmpty());
}
