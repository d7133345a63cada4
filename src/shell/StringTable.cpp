/*
 * Loads the localized texts for a locale. loadStringTables reads English as the base, walks the
 * names from stringTableNames and lays the first table file it finds over that base. Problems with
 * a file are logged and give an empty table, so the caller still gets whatever else could be read.
 */
#include "shell/StringTable.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/Log.h"

namespace shell {

StringTable readStringTable(const QString &path)
{
    StringTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(platform::lcShell).noquote()
            << QStringLiteral("strings: cannot read %1").arg(path);
        return table;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(platform::lcShell).noquote()
            << QStringLiteral("strings: %1 is not a table of texts (%2)")
                   .arg(path, error.errorString());
        return table;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString())
            table.insert(it.key(), it.value().toString());
    }
    return table;
}

QStringList stringTableNames(const QLocale &locale)
{
    QStringList names;
    const QString full = locale.name(); // "de_DE", or "C" for the C locale
    const QString language = full.section(QLatin1Char('_'), 0, 0);
    // The C locale names no language, so it adds nothing and leaves just "en".
    if (full != QLatin1String("C")) {
        names << full;
        if (language != full)
            names << language;
    }
    // Removing "en" before adding it keeps it single and last: "en_US" gives "en_US", "en".
    names.removeAll(QStringLiteral("en"));
    names << QStringLiteral("en");
    return names;
}

StringTable loadStringTables(const QString &folder, const QLocale &locale)
{
    const QString english = folder + QStringLiteral("/en.json");
    StringTable table = readStringTable(english);
    for (const QString &name : stringTableNames(locale)) {
        // English is already in the table as the base, so there is nothing left to lay over it.
        if (name == QLatin1String("en"))
            break;
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".json");
        // A missing file is normal for a name that is merely tried, and checking first avoids the
        // warning readStringTable would log.
        if (!QFile::exists(path))
            continue;
        const StringTable language = readStringTable(path);
        for (auto it = language.begin(); it != language.end(); ++it)
            table.insert(it.key(), it.value());
        // Stops at the first file that exists, even if it could not be parsed: with "de_DE"
        // present, "de" is not read and gaps are filled from English.
        break;
    }
    return table;
}

} // namespace shell
