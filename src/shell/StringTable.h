#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

// The localized strings tables: a flat JSON object of key -> text per language in the bundle's
// "strings" folder, English ("en") the default.
namespace shell {

using StringTable = QHash<QString, QString>;

// Reads one table; empty (with a log line) when the file is missing, damaged or not a flat
// object of texts. Entries whose value is not a text are skipped.
StringTable readStringTable(const QString &path);

// The table names to try for a locale, most specific first, always ending with "en":
// de_DE gives "de_DE", "de", "en".
QStringList stringTableNames(const QLocale &locale);

// The first table of those names that the folder holds, merged over English so that a key the
// language lacks still has its English text.
StringTable loadStringTables(const QString &folder, const QLocale &locale);

} // namespace shell
