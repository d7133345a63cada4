#include "store/SettingsDatabase.h"

#include "platform/Log.h"
#include "store/FileMoves.h"
#include "store/Sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

namespace store {

namespace {

QStringList numberedNames(const QString &prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return names;
}

QStringList windowRowNames()
{
    QStringList names;
    for (int window = 0; window <= 4; ++window) {
        for (const char *row : {"Width", "Height", "Left", "Top"})
            names << QLatin1String(row) + QString::number(window);
    }
    return names;
}

// What a look at an existing file found.
struct Inspection
{
    bool opened = false;
    bool sound = false;
    QHash<QString, QString> values; // the rows that could be read, by field name
};

// The files SQLite may keep beside a database while it writes.
const QStringList &companionSuffixes()
{
    static const QStringList suffixes {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                       QStringLiteral("-shm")};
    return suffixes;
}

// Opens an existing database for reading. Read-write where allowed: a write cut short leaves a
// hot journal, and only a connection that may write rolls it back, so the committed values are
// what the first statement sees. A read-only connection would only be refused.
SqliteDatabase openExisting(const QString &path)
{
    SqliteDatabase db(path, SqliteDatabase::OpenMode::ReadWrite);
    if (db.isOpen())
        return db;
    return SqliteDatabase(path, SqliteDatabase::OpenMode::ReadOnly);
}

Inspection inspect(const QString &path, const TableSpec &spec)
{
    Inspection found;
    const SqliteDatabase db = openExisting(path);
    if (!db.isOpen())
        return found;
    found.opened = true;

    bool intact = false;
    {
        SqliteStatement check(db, "PRAGMA quick_check");
        intact = check.nextRow() && check.columnText(0) == QLatin1String("ok");
    }
    SqliteStatement read(db, spec.readText);
    QStringList fields;
    while (read.nextRow()) {
        if (read.columnCount() < 3)
            break;
        const QString field = read.columnText(1);
        fields << field;
        if (!found.values.contains(field))
            found.values.insert(field, read.columnText(2));
    }
    found.sound = intact && read.isValid() && read.done() && fields == spec.rowNames;
    return found;
}

QString temporaryNameBeside(const QString &path)
{
    return path + QStringLiteral(".new-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

void removeDatabaseFiles(const QString &path)
{
    QFile::remove(path);
    for (const QString &suffix : companionSuffixes())
        QFile::remove(path + suffix);
}

// Writes a complete database at path (which must not exist): the table, then one insert per
// row, all in one transaction. Kept values are set with bound parameters after their insert.
bool writeNewDatabase(const QString &path, const TableSpec &spec,
                      const QHash<QString, QString> &kept)
{
    SqliteDatabase db(path, SqliteDatabase::OpenMode::Create);
    if (!db.isOpen() || !db.exec("BEGIN") || !db.exec(spec.createText))
        return false;
    for (const QString &row : spec.rowNames) {
        const QString insert = QString::fromLatin1(spec.insertFormat).arg(row, QStringLiteral("0"));
        if (!db.exec(insert.toUtf8().constData()))
            return false;
        const auto value = kept.constFind(row);
        if (value != kept.cend() && *value != QLatin1String("0")) {
            SqliteStatement update(db, spec.updateText);
            if (!update.bindText(1, *value) || !update.bindText(2, row) || update.nextRow()
                || !update.done())
                return false;
        }
    }
    return db.exec("COMMIT");
}

bool createAt(const QString &path, const TableSpec &spec, const QHash<QString, QString> &kept)
{
    const QString temporary = temporaryNameBeside(path);
    if (!writeNewDatabase(temporary, spec, kept)) {
        platform::logMessage(QStringLiteral("could not create the database %1").arg(path));
        removeDatabaseFiles(temporary);
        return false;
    }
    if (!renameNoReplace(temporary, path)) {
        platform::logMessage(QStringLiteral("could not put the new database at %1").arg(path));
        removeDatabaseFiles(temporary);
        return false;
    }
    return true;
}

} // namespace

const TableSpec &windowsTable()
{
    static const TableSpec spec {
        "Windows",
        "CREATE TABLE IF NOT EXISTS Windows (ID INTEGER PRIMARY KEY AUTOINCREMENT, field "
        "text, value text)",
        "INSERT INTO Windows (field,value) values ('%1','%2')",
        "Select * From Windows",
        "update Windows set value=? where field=?",
        windowRowNames(),
    };
    return spec;
}

const TableSpec &preferencesTable()
{
    static const TableSpec spec {
        "Preferences",
        "CREATE TABLE IF NOT EXISTS Preferences (ID INTEGER PRIMARY KEY "
        "AUTOINCREMENT,field text,value text)",
        "INSERT INTO Preferences (field,value) values ('%1', '%2')",
        "Select * From Preferences",
        "update Preferences set value=? where field=?",
        numberedNames(QStringLiteral("Value"), 0, 99),
    };
    return spec;
}

const TableSpec &generalTable()
{
    static const TableSpec spec {
        "General",
        "CREATE TABLE IF NOT EXISTS General (ID INTEGER PRIMARY KEY AUTOINCREMENT,field "
        "text,value text)",
        "INSERT INTO General (field,value) values ('%1', '%2')",
        "Select * From General",
        "update General set value=? where field=?",
        numberedNames(QStringLiteral("Value"), 1, 24),
    };
    return spec;
}

CreateResult openCreate(const QString &path, const TableSpec &spec)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        // A journal without its database would be replayed into the new file: keep it aside.
        for (const QString &suffix : companionSuffixes()) {
            const QString orphan = path + suffix;
            if (QFileInfo::exists(orphan) && moveAside(orphan).isEmpty())
                return CreateResult::Failed;
        }
        return createAt(path, spec, {}) ? CreateResult::Created : CreateResult::Failed;
    }

    const Inspection found = inspect(path, spec);
    if (found.sound)
        return CreateResult::Existing;
    if (!found.opened || !info.isFile()) {
        // Not ours to replace (a folder, or a file we may not read): leave it as it is.
        platform::logMessage(QStringLiteral("cannot open the database %1").arg(path));
        return CreateResult::Failed;
    }
    platform::logMessage(
        QStringLiteral("the database %1 has no complete %2 table").arg(path, spec.table));
    // A journal left beside the old file belongs to it, never to the new one: it goes along
    // under the same kept name, and without that no new file is made.
    if (moveAsideWithCompanions(path, companionSuffixes()).isEmpty())
        return CreateResult::Failed;
    return createAt(path, spec, found.values) ? CreateResult::Replaced : CreateResult::Failed;
}

std::optional<QStringList> readValues(const QString &path, const TableSpec &spec)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const SqliteDatabase db = openExisting(path);
    if (!db.isOpen())
        return std::nullopt;
    SqliteStatement read(db, spec.readText);
    if (!read.isValid()) {
        platform::logMessage(QStringLiteral("cannot read the %1 table of %2: %3")
                                 .arg(spec.table, path, db.errorMessage()));
        return std::nullopt;
    }
    QStringList values;
    while (read.nextRow())
        values << read.columnText(2);
    if (!read.done())
        platform::logMessage(
            QStringLiteral("reading %1 stopped early: %2").arg(path, db.errorMessage()));
    return values;
}

UpdateResult updateValue(const QString &path, const TableSpec &spec, const QString &value,
                         const QString &field)
{
    if (!QFileInfo(path).isFile()) {
        platform::logMessage(QStringLiteral("no database at %1: %2 not stored").arg(path, field));
        return UpdateResult::NotOpened;
    }
    const SqliteDatabase db(path, SqliteDatabase::OpenMode::ReadWrite);
    if (!db.isOpen()) {
        platform::logMessage(QStringLiteral("cannot open %1: %2").arg(path, db.errorMessage()));
        return UpdateResult::NotOpened;
    }
    SqliteStatement update(db, spec.updateText);
    if (!update.isValid()) {
        platform::logMessage(
            QStringLiteral("Error while creating update statement. '%1'").arg(db.errorMessage()));
        return UpdateResult::NotPrepared;
    }
    if (!update.bindText(1, value) || !update.bindText(2, field) || update.nextRow()
        || !update.done()) {
        platform::logMessage(
            QStringLiteral("cannot store %1 in %2: %3").arg(field, path, db.errorMessage()));
        return UpdateResult::Failed;
    }
    return UpdateResult::Written;
}

QString valueAt(const QStringList &list, qsizetype position)
{
    return position >= 0 && position < list.size() ? list.at(position) : QStringLiteral("0");
}

} // namespace store
