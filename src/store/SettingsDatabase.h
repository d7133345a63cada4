#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The three settings databases: one table of named text values each ("Data0.data" Windows,
// "Data1.data" Preferences, "Data2.data" General). Every operation opens its file and closes it
// before it returns; none throws.
namespace store {

struct TableSpec
{
    const char *table; // "Windows"
    const char *createText; // CREATE TABLE IF NOT EXISTS ...
    const char *insertFormat; // with %1 for the field name and %2 for the value
    const char *readText; // Select * From ...
    const char *updateText; // update ... set value=? where field=?
    QStringList rowNames; // in creation order
};

// The most a row's name or value may hold, in UTF-8 bytes. The program stores numbers, folder
// paths and names, none longer than a path (4 KiB on Linux); sixteen times that is left for any
// value of the program's own. A larger one comes from a damaged or hostile file: it is never
// loaded (its row reads as "0"), the file counts as damaged, and updateValue refuses to store one.
inline constexpr int maxStoredTextBytes = 64 << 10;

const TableSpec &windowsTable(); // 20 rows, Width0 .. Top4
const TableSpec &preferencesTable(); // 100 rows, Value00 .. Value99
const TableSpec &generalTable(); // 24 rows, Value01 .. Value24

enum class CreateResult {
    Existing, // a sound database was there and is used as it is
    Created, // the file was missing and has been created
    Replaced, // an unreadable file was moved aside and a new one made in its place
    Busy, // another program holds the file locked: it was left as it is (logged)
    Failed, // nothing could be created (logged)
};

// Makes sure a sound database is at path. A missing file is created with its table and every
// row "0" in one transaction, under a temporary name, so the name never holds half a database.
// A file that is not a database, lacks the table (a view of that name is no table) or some rows,
// holds more rows or a larger value than allowed, holds anything the creation does not make (a
// trigger, a view, an index, another table), or fails SQLite's check, is moved aside (see
// moveAside) and replaced: the values of the rows that could still be read are kept.
// A file that another program holds locked past a short wait is neither judged nor touched.
// What could not be used is noted for the start-up's message (noteUnusableFile).
CreateResult openCreate(const QString &path, const TableSpec &spec);

// The values in row order, at most one a row name; nothing when the file is missing or the
// table cannot be read. A value larger than maxStoredTextBytes reads as "0" (logged).
std::optional<QStringList> readValues(const QString &path, const TableSpec &spec);

enum class UpdateResult {
    Written, // the statement ran (a field that no row has changes nothing)
    NotOpened, // no database at path: nothing written, nothing created
    NotPrepared, // "Error while creating update statement. '<SQLite's text>'" was logged
    Busy, // another program holds the file locked: nothing written, nothing logged
    Failed, // the step failed, or changed more than the row (logged): nothing was written
};

enum class BusyWait {
    Bounded, // wait a little for another program's lock (SqliteDatabase::busyWaitMs)
    None, // a file known to be held: try once
};

// Sets the value of the row named field, both bound as text, in a transaction that is
// committed only when every row of the table is still there and the rows of that name hold
// the value.
UpdateResult updateValue(const QString &path, const TableSpec &spec, const QString &value,
                         const QString &field, BusyWait wait = BusyWait::Bounded);

// Position of a list that a reader asks for; "0", the value every row is created with, when the
// list does not hold it.
QString valueAt(const QStringList &list, qsizetype position);

} // namespace store
