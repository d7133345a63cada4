// The controller's general file helpers.
#include "AppDelegate.h"

#include "toolkit/FileHelpers.h"

// The path helpers here keep no state. Each hands its arguments to the toolkit function of the
// same name, and the prefix keeps the method from calling itself.
QString AppDelegate::getExtension(const QString &path)
{
    return toolkit::getExtension(path);
}

QString AppDelegate::getfilename(const QString &path)
{
    return toolkit::getfilename(path);
}

QString AppDelegate::getfilenameonly(const QString &path)
{
    return toolkit::getfilenameonly(path);
}

QString AppDelegate::getitsDirectory(const QString &path)
{
    return toolkit::getitsDirectory(path);
}

bool AppDelegate::isPathDirectory(const QString &path, bool countPackages)
{
    // The flag goes along unchanged, so the caller decides whether a package counts as a folder.
    return toolkit::isPathDirectory(path, countPackages);
}

bool AppDelegate::validateUnique(const QString &text, const QStringList &list)
{
    return toolkit::validateUnique(text, list);
}

std::optional<QString> AppDelegate::getfiletype1(const QString &path)
{
    // The optional can be empty, which is different from holding an empty string, so test it
    // before use. getfiletype2 returns a plain string and cannot make that difference.
    return toolkit::getfiletype1(path);
}

QString AppDelegate::getfiletype2(const QString &path)
{
    return toolkit::getfiletype2(path);
}

QString AppDelegate::convertShell(const QString &text)
{
    return toolkit::convertShell(text);
}

QString AppDelegate::convertShellString(const QString &text)
{
    return toolkit::convertShellString(text);
}

void AppDelegate::copyfile1(const QString &source, const QString &folder)
{
    // The second argument is a folder here and in movefile, but a target path in copyfile2. Both
    // are strings, so the compiler cannot catch a mix-up.
    toolkit::copyfile1(source, folder);
}

void AppDelegate::copyfile2(const QString &source, const QString &target)
{
    // Nothing is returned by the copy, move, rename, trash and delete methods, so a caller that
    // depends on the outcome has to look at the files afterwards.
    toolkit::copyfile2(source, target);
}

void AppDelegate::movefile(const QString &source, const QString &folder)
{
    toolkit::movefile(source, folder);
}

void AppDelegate::renameFiles(const QString &oldPath, const QString &newPath)
{
    toolkit::renameFiles(oldPath, newPath);
}

void AppDelegate::fileTrash(const QString &path)
{
    toolkit::fileTrash(path);
}

void AppDelegate::deleteAllFiles(const QString &folder)
{
    toolkit::deleteAllFiles(folder);
}

qint64 AppDelegate::countFiles(const QString &folder)
{
    return toolkit::countFiles(folder);
}

std::optional<QStringList> AppDelegate::getFileContents(const QString &folder)
{
    // An empty optional and an optional with an empty list are two different answers; a caller
    // that only counts entries has to test for the first.
    return toolkit::getFileContents(folder);
}

std::optional<QString> AppDelegate::readText(const QString &path)
{
    return toolkit::readText(path);
}

std::optional<QStringList> AppDelegate::readTextlines(const QString &path)
{
    // Gives a list of strings where readText gives one string; both results are optional and need
    // a test before use.
    return toolkit::readTextlines(path);
}

std::optional<QString> AppDelegate::getVolumeName(const QString &path)
{
    return toolkit::getVolumeName(path);
}

QList<QStringList> AppDelegate::getVolumeNames()
{
    return toolkit::getVolumeNames();
}

qint64 AppDelegate::getFilesize(const QString &path)
{
    return toolkit::getFilesize(path);
}

QString AppDelegate::translateSize(const QString &sizeText, qint64 unit)
{
    // The size comes in as text, so the number from getFilesize has to be turned into a string
    // first.
    return toolkit::translateSize(sizeText, unit);
}

std::optional<QDateTime> AppDelegate::getCreateDate(const QString &path)
{
    return toolkit::getCreateDate(path);
}

std::optional<QDateTime> AppDelegate::getModifyDate(const QString &path)
{
    return toolkit::getModifyDate(path);
}

QString AppDelegate::makeUniqueName(const QString &folder, const QString &base,
                                    const QString &extension)
{
    // Folder, base and extension are separate strings in this order, the same as for
    // makeUniqueName2.
    return toolkit::makeUniqueName(folder, base, extension);
}

QString AppDelegate::makeUniqueName2(const QString &folder, const QString &base,
                                     const QString &extension)
{
    return toolkit::makeUniqueName2(folder, base, extension);
}
