#include "toolkit/AppPaths.h"

#include "toolkit/Checks.h"

#include <QDir>
#include <QStandardPaths>

namespace toolkit {

namespace {

bool isComponent(const QString &name)
{
    return fitsPathComponent(name) && name != QLatin1String(".") && name != QLatin1String("..");
}

// A relative base folder counts as unset, as the base-directory rules have it: taken as it is, it
// would lead below whatever folder the program happened to be started in.
QString userBaseFolder(QStandardPaths::StandardLocation location, const QString &belowHome)
{
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QDir::isAbsolutePath(folder))
        return folder;
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + belowHome);
}

} // namespace

QString dataHome()
{
    return userBaseFolder(QStandardPaths::GenericDataLocation, QStringLiteral(".local/share"));
}

QString configHome()
{
    return userBaseFolder(QStandardPaths::GenericConfigLocation, QStringLiteral(".config"));
}

QString appFolder(const QString &appName)
{
    const QString base = dataHome();
    if (base.isEmpty() || !isComponent(appName))
        return {};
    return base + QLatin1Char('/') + appName;
}

QString appEntryPath(const QString &appName, const QString &entry)
{
    const QString folder = appFolder(appName);
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + entry;
}

QUrl applicationDataDirectory(const QString &identifier)
{
    const QString base = dataHome();
    if (base.isEmpty() || !isComponent(identifier))
        return {};
    return QUrl::fromLocalFile(base + QLatin1Char('/') + identifier);
}

} // namespace toolkit
