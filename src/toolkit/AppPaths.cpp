#include "toolkit/AppPaths.h"

#include "toolkit/Checks.h"

#include <QStandardPaths>

namespace toolkit {

namespace {

bool isComponent(const QString &name)
{
    return fitsPathComponent(name) && name != QLatin1String(".") && name != QLatin1String("..");
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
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
