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

// A relative data home counts as unset, as the base-directory rules have it: taken as it is, it
// would put the app folder below whatever folder the program happened to be started in.
QString dataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!folder.isEmpty() && QDir::isAbsolutePath(folder))
        return folder;
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share"));
}

} // namespace

QString appFolder(const QString &appName)
{
    const QString base = dataFolder();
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
    const QString base = dataFolder();
    if (base.isEmpty() || !isComponent(identifier))
        return {};
    return QUrl::fromLocalFile(base + QLatin1Char('/') + identifier);
}

} // namespace toolkit
