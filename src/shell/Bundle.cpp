/*
 * Gives access to the compiled-in resources: values of the information list, file paths and
 * pictures. The lookups call initBundle() themselves, so callers need no set-up order. The list is
 * parsed once, on the first bundleInfoValue() call, and kept.
 */
#include "shell/Bundle.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include "platform/Log.h"

static void initBundleResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(bundleinfo);
}

namespace shell {

namespace {

// The string values of the information list's top-level dictionary.
QHash<QString, QString> readInfoList()
{
    QHash<QString, QString> values;
    QFile file(QStringLiteral(":/Info.plist"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(platform::lcShell).noquote()
            << QStringLiteral("bundle: the information list is missing");
        return values;
    }
    QXmlStreamReader xml(&file);
    int depth = 0;
    QString key;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // plist > dict > key/string: depth 3 holds the top-level entries.
            if (depth == 3 && xml.name() == u"key") {
                // readElementText() consumes the end tag as well, so no EndElement token follows
                // and the depth is lowered by hand.
                key = xml.readElementText();
                --depth;
            } else if (depth == 3 && xml.name() == u"string" && !key.isEmpty()) {
                values.insert(key, xml.readElementText());
                key.clear();
                --depth;
            } else if (depth == 3) {
                // A value of another type uses up the key; otherwise a later string could be
                // stored under it. Strings nested inside that value sit at depth 4 or more and are
                // passed over.
                key.clear();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (xml.hasError())
        qCWarning(platform::lcShell).noquote()
            << QStringLiteral("bundle: the information list is damaged: %1").arg(xml.errorString());
    // After a parse error the entries read up to that point are still returned.
    return values;
}

} // namespace

void initBundle()
{
    // The static's initializer runs the registration exactly once; the comma expression only
    // supplies a value to store.
    static const bool done = (initBundleResources(), true);
    Q_UNUSED(done);
}

QString bundleInfoValue(const QString &key)
{
    initBundle();
    static const QHash<QString, QString> values = readInfoList();
    return values.value(key);
}

QString bundleResourcePath(const QString &name, const QString &type)
{
    initBundle();
    // Resource names never reach outside their folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || type.contains(QLatin1Char('/')))
        return {};
    // Searched in this order, and the first hit wins: "a" with "png" tries :/images/a.png, then
    // :/fonts/a.png, then :/a.png.
    static const char *const folders[] = {":/images/", ":/fonts/", ":/"};
    const QString file = type.isEmpty() ? name : name + QLatin1Char('.') + type;
    for (const char *folder : folders) {
        const QString path = QLatin1String(folder) + file;
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QImage bundleImage(const QString &name)
{
    const QString path = bundleResourcePath(name, QStringLiteral("png"));
    return path.isEmpty() ? QImage() : QImage(path);
}

} // namespace shell
