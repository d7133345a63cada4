// The controller's app folder paths, file operations and bookmarks.
#include "AppDelegate.h"

#include "toolkit/AppPaths.h"
#include "toolkit/FileOps.h"

QString AppDelegate::filePathA()
{
    // The folder itself; the numbered paths below name entries made from the same app name, so
    // changing that name moves them all together.
    return toolkit::appFolder(appName);
}

QString AppDelegate::filePath0()
{
    // The entry name is part of where saved data is found, so a changed name would no longer lead
    // to data stored under the old one.
    return toolkit::appEntryPath(appName, QStringLiteral("Data0.data"));
}

QString AppDelegate::filePath1()
{
    return toolkit::appEntryPath(appName, QStringLiteral("Data1.data"));
}

QString AppDelegate::filePath2()
{
    return toolkit::appEntryPath(appName, QStringLiteral("Data2.data"));
}

QString AppDelegate::filePath3()
{
    return toolkit::appEntryPath(appName, QStringLiteral("Data3.data"));
}

QString AppDelegate::filePath4()
{
    return toolkit::appEntryPath(appName, QStringLiteral("Data4.data"));
}

QString AppDelegate::filePath4f()
{
    // This name has no extension, unlike the Data entries.
    return toolkit::appEntryPath(appName, QStringLiteral("Presets"));
}

QString AppDelegate::filePath5()
{
    return toolkit::appEntryPath(appName, QStringLiteral("Data5.data"));
}

QString AppDelegate::filePath6()
{
    return toolkit::appEntryPath(appName, QStringLiteral("Settings"));
}

QString AppDelegate::filePathB()
{
    // Goes through filePath4f, so both stay the same path if the entry name changes.
    return filePath4f();
}

QUrl AppDelegate::applicationDataDirectory()
{
    return toolkit::applicationDataDirectory(appName);
}

bool AppDelegate::fileExists(const QString &path)
{
    return toolkit::fileExists(path);
}

void AppDelegate::createFolder(const QString &path)
{
    toolkit::createFolder(path);
}

void AppDelegate::fileDelete(const QString &path)
{
    toolkit::fileDelete(path);
}

QString AppDelegate::getlastpath(const QString &path)
{
    return toolkit::getlastpath(path);
}

QUrl AppDelegate::convertpathURL(const QString &path, bool isFolder)
{
    // The flag comes from the caller, so the path's kind is stated and not looked up here.
    return toolkit::convertpathURL(path, isFolder);
}

QByteArray AppDelegate::convertURLtoBookmark(const QUrl &url)
{
    return toolkit::convertURLtoBookmark(url);
}

QUrl AppDelegate::convertBookmarktoURL(const QByteArray &bookmark)
{
    // The counterpart of convertURLtoBookmark: it takes the bytes that method returns.
    return toolkit::convertBookmarktoURL(bookmark);
}
