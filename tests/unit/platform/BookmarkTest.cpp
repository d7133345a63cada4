/*
 * Checks the round trip from a folder path to the bytes of a bookmark and back. Each test works in
 * a temporary folder of its own. A path is expected back only while the folder exists and the
 * bytes are intact; otherwise the answer is an empty bookmark or nullopt.
 */
#include "platform/Bookmark.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::bookmarkForPath;
using platform::pathForBookmark;

namespace {

TEST(Bookmark, ResolvesToTheSameFolderWhileItExists)
{
    QTemporaryDir dir;
    // The names try the encoding: markup characters, letters outside ASCII, a character that takes
    // two UTF-16 units, and a trailing space that must not be trimmed.
    const QString folders[] = {
        dir.filePath(QStringLiteral("Shots")),
        dir.filePath(QStringLiteral("Bilder & <\u00dcbersicht> \u2713 \U0001F4F7")),
        dir.filePath(QStringLiteral("with space ")),
    };
    for (const QString &folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir().mkpath(folder));
        const QByteArray bookmark = bookmarkForPath(folder);
        ASSERT_FALSE(bookmark.isEmpty());
        EXPECT_EQ(pathForBookmark(bookmark), folder);
        // The same value again once the folder is gone and back (nothing is renewed).
        ASSERT_TRUE(QDir(folder).removeRecursively());
        EXPECT_EQ(pathForBookmark(bookmark), std::nullopt);
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_EQ(pathForBookmark(bookmark), folder);
    }
}

TEST(Bookmark, RecordsTheCleanAbsolutePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("a/b"))));
    EXPECT_EQ(pathForBookmark(bookmarkForPath(dir.filePath(QStringLiteral("a/./b/../b/")))),
              dir.filePath(QStringLiteral("a/b")));
    // A relative path is resolved against the current directory, which is changed here for the
    // whole process.
    QDir::setCurrent(dir.path());
    EXPECT_EQ(pathForBookmark(bookmarkForPath(QStringLiteral("a"))),
              dir.filePath(QStringLiteral("a")));
}

TEST(Bookmark, MakesNothingForNothing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(bookmarkForPath(QString()).isEmpty());
    EXPECT_TRUE(bookmarkForPath(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(Bookmark, RefusesForeignAndDamagedData)
{
    QTemporaryDir dir;
    const QByteArray good = bookmarkForPath(dir.path());
    ASSERT_FALSE(good.isEmpty());
    QByteArray otherVersion = good;
    // Adding 1 makes the version byte differ from the current one, whatever its value.
    otherVersion[4] = char(good.at(4) + 1);
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    struct Case
    {
        const char *name;
        QByteArray data;
    };
    // Several cases keep the five header bytes intact, so that the refusal has to come from the
    // path after them. The explicit lengths 3 and 12 are needed because QByteArray would otherwise
    // stop at the first NUL.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(5)},
        {"other version", otherVersion},
        {"other magic", badMagic},
        {"relative path", good.left(5) + "relative/folder"},
        {"NUL inside the path", good + QByteArray("\0/x", 3)},
        {"invalid UTF-8", good.left(5) + "/tmp/\xff\xfe"},
        {"enormous", good + "/" + QByteArray(100000, 'a')},
        {"another platform's bookmark", QByteArray("book\x00\x00\x00\x00mark", 12)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pathForBookmark(c.data), std::nullopt);
    }
}

} // namespace
