#include "store/SettingsDatabase.h"

#include "platform/Leftovers.h"
#include "platform/Log.h"
#include "store/FileMoves.h"
#include "store/Sqlite.h"
#include "store/UnusableFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>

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
    bool busy = false; // another connection held the file: nothing was judged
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

// True when the table is a stored table of the file. A view of that name may compute its rows
// without end, and a virtual table reads what its module makes up: neither is ours.
bool hasStoredTable(const SqliteDatabase &db, const TableSpec &spec)
{
    SqliteStatement find(db,
                         "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND rootpage > 0 "
                         "AND lower(name) = lower(?1)");
    return find.bindText(1, QString::fromLatin1(spec.table)) && find.nextRow()
        && find.columnText(0) == QLatin1String("1");
}

// One entry of a database's schema, as sqlite_master lists it.
struct SchemaEntry
{
    QString type;
    QString name;
    QString tableName;
    QString sql;
    auto key() const { return std::tie(type, name, tableName, sql); }
    bool operator==(const SchemaEntry &other) const { return key() == other.key(); }
    bool operator<(const SchemaEntry &other) const { return key() < other.key(); }
};

// At most limit entries of the schema, sorted; nothing when the schema cannot be read.
std::optional<QList<SchemaEntry>> schemaEntries(const SqliteDatabase &db, qsizetype limit)
{
    SqliteStatement list(db, "SELECT type, name, tbl_name, sql FROM sqlite_master LIMIT ?1");
    if (!list.bindInt(1, limit))
        return std::nullopt;
    QList<SchemaEntry> entries;
    while (list.nextRow()) {
        entries << SchemaEntry {list.columnText(0), list.columnText(1), list.columnText(2),
                                list.columnText(3)};
    }
    if (!list.done())
        return std::nullopt;
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The schema the program's own creation of the table makes, as SQLite records it.
QList<SchemaEntry> createdSchema(const TableSpec &spec)
{
    SqliteDatabase made(QStringLiteral(":memory:"), SqliteDatabase::OpenMode::Create);
    if (!made.exec(spec.createText))
        return {};
    return schemaEntries(made, 16).value_or(QList<SchemaEntry> {});
}

// Whether the schema holds exactly what the program creates: the table, and the sequence table
// SQLite keeps for its ID with no more than the table's one row. A trigger, a view, an index or
// another table is not the program's: a trigger would run on every update, and whatever else
// the file holds would be read page by page by SQLite's check. Nothing when the schema cannot be
// read (the connection tells why).
std::optional<bool> holdsOnlyItsTable(SqliteDatabase &db, const TableSpec &spec)
{
    db.limitValueBytes(maxStoredTextBytes);
    const QList<SchemaEntry> own = createdSchema(spec);
    const auto found = schemaEntries(db, own.size() + 1);
    if (!found)
        return std::nullopt;
    if (own.isEmpty() || *found != own)
        return false;
    SqliteStatement sequence(db, "SELECT 1 FROM sqlite_sequence LIMIT 2");
    int rows = 0;
    while (sequence.nextRow())
        ++rows;
    if (!sequence.done())
        return std::nullopt;
    return rows <= 1;
}

struct TableRow
{
    QString field;
    QString value;
    bool oversized = false; // a column was larger than allowed: neither was read
};

struct TableRows
{
    QList<TableRow> rows;
    bool complete = false; // every row up to the limit was read
    bool oversized = false;
};

// At most limit rows of the table, in table order. A row holding a value larger than
// maxStoredTextBytes is not loaded: the connection's length limit stops the step before SQLite
// reads it, and the reading goes on after that row.
TableRows readRows(SqliteDatabase &db, const TableSpec &spec, qsizetype limit)
{
    db.limitValueBytes(maxStoredTextBytes);
    const QByteArray text = QByteArray(spec.readText) + " LIMIT ?1 OFFSET ?2";
    TableRows read;
    while (read.rows.size() < limit) {
        SqliteStatement statement(db, text.constData());
        if (!statement.bindInt(1, limit - read.rows.size())
            || !statement.bindInt(2, read.rows.size()))
            return read;
        while (statement.nextRow()) {
            if (statement.columnCount() < 3)
                return read;
            TableRow row;
            if (statement.columnBytes(1) > maxStoredTextBytes
                || statement.columnBytes(2) > maxStoredTextBytes) {
                row.oversized = true;
                read.oversized = true;
            } else {
                row.field = statement.columnText(1);
                row.value = statement.columnText(2);
            }
            read.rows << row;
        }
        if (statement.done()) {
            read.complete = true;
            return read;
        }
        if (!statement.tooBig())
            return read;
        read.rows << TableRow {{}, {}, true};
        read.oversized = true;
    }
    read.complete = true;
    return read;
}

void logOversized(const QString &path, const TableSpec &spec)
{
    qCWarning(platform::lcStore).noquote()
        << QStringLiteral("the %1 table of %2 holds a value of more than %3 bytes, "
                          "read as \"0\"")
               .arg(QLatin1String(spec.table), path)
               .arg(maxStoredTextBytes);
}

// Takes a read lock on the file for as long as the connection lives, so that no other process
// can change it while it is judged; false when another process holds the file (a pending or
// exclusive lock). A file that is no database is left to the checks that follow.
bool holdForReading(SqliteDatabase &db)
{
    if (!db.exec("BEGIN"))
        return !db.metBusy();
    SqliteStatement first(db, "SELECT count(*) FROM sqlite_master");
    first.nextRow();
    return !db.metBusy();
}

Inspection inspect(const QString &path, const TableSpec &spec)
{
    Inspection found;
    SqliteDatabase db = openExisting(path);
    if (!db.isOpen())
        return found;
    found.opened = true;
    if (!holdForReading(db)) {
        found.busy = true;
        return found;
    }

    // The schema before the pages: a file that holds more than the table is damaged whatever
    // its pages hold, and SQLite's check would read all of it.
    const std::optional<bool> onlyItsTable = holdsOnlyItsTable(db, spec);
    if (onlyItsTable == false)
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("the database %1 holds more than its %2 table")
                   .arg(path, QLatin1String(spec.table));
    bool intact = false;
    if (onlyItsTable.value_or(false)) {
        SqliteStatement check(db, "PRAGMA quick_check");
        intact = check.nextRow() && check.columnText(0) == QLatin1String("ok");
    }
    if (!hasStoredTable(db, spec)) {
        found.busy = db.metBusy();
        return found;
    }
    // One row more than the table should have tells a longer table from a complete one.
    const TableRows read = readRows(db, spec, spec.rowNames.size() + 1);
    if (read.oversized)
        logOversized(path, spec);
    QStringList fields;
    for (const TableRow &row : read.rows) {
        fields << row.field;
        if (!row.oversized && !found.values.contains(row.field))
            found.values.insert(row.field, row.value);
    }
    found.sound = onlyItsTable.value_or(false) && intact && read.complete && !read.oversized
        && fields == spec.rowNames;
    found.busy = db.metBusy();
    return found;
}

// Removes what earlier creations of the database at path left when their process was killed: the
// files temporaryNameBeside named and the journals SQLite kept beside them, of this user, whose
// process no longer runs and whose database nobody holds. The database's own journals and any
// other name stay.
void removeAbandonedTemporaries(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpression made(
        QStringLiteral(
            "\\A(?<database>%1\\.new-(?<pid>[0-9]{1,10})-[0-9a-f]{8})(-journal|-wal|-shm)?\\z")
            .arg(QRegularExpression::escape(info.fileName())));
    // SQLite locks the database, not its journal: the journal goes with a database nobody holds.
    const auto heldAt = [](const QString &leftover, const QRegularExpressionMatch &match) {
        const QString database = QFileInfo(leftover).dir().filePath(match.captured(u"database"));
        return QFileInfo::exists(database) ? database : leftover;
    };
    platform::removeLeftoverFiles(info.absolutePath(),
                                  {{QStringLiteral("*.new-*")},
                                   {made},
                                   heldAt,
                                   QStringLiteral("a database"),
                                   platform::lcStore});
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
    removeAbandonedTemporaries(path);
    const QString temporary = temporaryNameBeside(path);
    if (!writeNewDatabase(temporary, spec, kept)) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("could not create the database %1").arg(path);
        removeDatabaseFiles(temporary);
        noteUnusableFile(Unusable::NotStored, path);
        return false;
    }
    if (!renameNoReplace(temporary, path)) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("could not put the new database at %1").arg(path);
        removeDatabaseFiles(temporary);
        noteUnusableFile(Unusable::NotStored, path);
        return false;
    }
    return true;
}

// The table's rows, those named field, and those of them holding value.
struct RowTally
{
    qint64 rows = 0;
    qint64 named = 0;
    qint64 holding = 0;
};

std::optional<RowTally> tallyRows(const SqliteDatabase &db, const TableSpec &spec,
                                  const QString &value, const QString &field)
{
    const QByteArray text = QByteArray("SELECT count(*), count(CASE WHEN field = ?1 THEN 1 END), "
                                       "count(CASE WHEN field = ?1 AND value IS ?2 THEN 1 END) "
                                       "FROM ")
        + spec.table;
    SqliteStatement tally(db, text.constData());
    if (!tally.bindText(1, field) || !tally.bindText(2, value) || !tally.nextRow())
        return std::nullopt;
    return RowTally {tally.columnText(0).toLongLong(), tally.columnText(1).toLongLong(),
                     tally.columnText(2).toLongLong()};
}

// Runs the prepared update in a transaction of its own and looks before the commit: the table
// still holds every row it held, and each row named field holds the value. A schema that
// deletes or replaces rows as one changes fails that look; the transaction is then rolled back,
// so an update is never taken for stored when it was not, and no other row is lost.
UpdateResult storeChecked(SqliteDatabase &db, SqliteStatement &update, const TableSpec &spec,
                          const QString &value, const QString &field, const QString &path)
{
    const auto fail = [&](const QString &why) {
        // Rolling back clears SQLite's own error, so the other program's lock is read first.
        const bool busy = db.metBusy();
        db.exec("ROLLBACK");
        if (busy)
            return UpdateResult::Busy;
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("cannot store %1 in %2: %3").arg(field, path, why);
        return UpdateResult::Failed;
    };
    if (!db.exec("BEGIN IMMEDIATE"))
        return fail(db.errorMessage());
    const auto before = tallyRows(db, spec, value, field);
    if (!before || !update.bindText(1, value) || !update.bindText(2, field) || update.nextRow()
        || !update.done())
        return fail(db.errorMessage());
    const auto after = tallyRows(db, spec, value, field);
    if (!after)
        return fail(db.errorMessage());
    if (after->rows != before->rows || after->named != before->named
        || after->holding != after->named)
        return fail(QStringLiteral("the update changed other rows than its own"));
    if (!db.exec("COMMIT"))
        return fail(db.errorMessage());
    return UpdateResult::Written;
}

// Busy is not damage: the file stays as it is, and so does the other program's journal.
CreateResult leaveBusy(const QString &path)
{
    qCWarning(platform::lcStore).noquote()
        << QStringLiteral("the database %1 is held by another program; left as it is").arg(path);
    noteUnusableFile(Unusable::Busy, path);
    return CreateResult::Busy;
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
    if (found.busy)
        return leaveBusy(path);
    if (found.sound)
        return CreateResult::Existing;
    if (!found.opened || !info.isFile()) {
        // Not ours to replace (a folder, or a file we may not read): leave it as it is.
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("cannot open the database %1").arg(path);
        noteUnusableFile(info.isFile() ? Unusable::NotStored : Unusable::NotAFile, path);
        return CreateResult::Failed;
    }
    qCWarning(platform::lcStore).noquote()
        << QStringLiteral("the database %1 is damaged: it is replaced, with what its %2 table "
                          "could still give")
               .arg(path, spec.table);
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
    SqliteDatabase db = openExisting(path);
    if (!db.isOpen())
        return std::nullopt;
    if (!hasStoredTable(db, spec)) {
        // Held since the start's check: told like a file found held there, not taken silently.
        if (db.metBusy())
            noteUnusableFile(Unusable::Busy, path);
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("cannot read the %1 table of %2: %3")
                   .arg(spec.table, path,
                        db.errorMessage() == QLatin1String("not an error")
                            ? QStringLiteral("no such table")
                            : db.errorMessage());
        return std::nullopt;
    }
    const TableRows read = readRows(db, spec, spec.rowNames.size());
    if (read.oversized)
        logOversized(path, spec);
    if (!read.complete) {
        if (db.metBusy())
            noteUnusableFile(Unusable::Busy, path);
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("reading %1 stopped early: %2").arg(path, db.errorMessage());
    }
    QStringList values;
    for (const TableRow &row : read.rows)
        values << (row.oversized ? QStringLiteral("0") : row.value);
    return values;
}

UpdateResult updateValue(const QString &path, const TableSpec &spec, const QString &value,
                         const QString &field, BusyWait wait)
{
    if (!QFileInfo(path).isFile()) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("no database at %1: %2 not stored").arg(path, field);
        return UpdateResult::NotOpened;
    }
    if (value.toUtf8().size() > maxStoredTextBytes) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("%1 not stored in %2: more than %3 bytes")
                   .arg(field, path)
                   .arg(maxStoredTextBytes);
        return UpdateResult::Failed;
    }
    SqliteDatabase db(path, SqliteDatabase::OpenMode::ReadWrite);
    if (!db.isOpen()) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("cannot open %1: %2").arg(path, db.errorMessage());
        return UpdateResult::NotOpened;
    }
    if (wait == BusyWait::None)
        db.setBusyWait(0);
    SqliteStatement update(db, spec.updateText);
    if (db.metBusy())
        return UpdateResult::Busy;
    if (!update.isValid()) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("Error while creating update statement. '%1'").arg(db.errorMessage());
        return UpdateResult::NotPrepared;
    }
    return storeChecked(db, update, spec, value, field, path);
}

QString valueAt(const QStringList &list, qsizetype position)
{
    return position >= 0 && position < list.size() ? list.at(position) : QStringLiteral("0");
}

} // namespace store
