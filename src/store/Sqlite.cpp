/*
 * Opens SQLite connections and runs statements on them with a bound on work and on waiting for
 * locks. The constructor opens the file, restricts what its schema may run and installs a progress
 * handler that counts into the connection's StepWork. exec(), preparing and stepping each set that
 * count back to zero first. A SqliteStatement keeps a reference to its database, which must
 * therefore outlive it. Failures come back as false or as an empty value, and busy results also
 * leave a lasting mark on the connection.
 */
#include "store/Sqlite.h"

#include <sqlite3.h>

namespace store {

namespace {

int openFlags(SqliteDatabase::OpenMode mode)
{
    switch (mode) {
    case SqliteDatabase::OpenMode::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case SqliteDatabase::OpenMode::ReadWrite:
        return SQLITE_OPEN_READWRITE;
    case SqliteDatabase::OpenMode::Create:
        break;
    }
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
}

// Busy: another connection holds a lock the statement needs. Locked: the same, met inside a
// shared cache. Extended codes keep the primary one in their low byte.
bool isBusyResult(int result)
{
    // SQLITE_BUSY_SNAPSHOT, for example, is 517: 517 & 0xff gives 5, which is SQLITE_BUSY.
    const int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

} // namespace

const int SqliteStatement::doneCode = SQLITE_DONE;
const int SqliteStatement::tooBigCode = SQLITE_TOOBIG;

void SqliteDatabase::Closer::operator()(sqlite3 *connection) const
{
    // SQLite refuses to close a connection that still has unfinalized statements, so they must be
    // destroyed first.
    sqlite3_close(connection);
}

int SqliteDatabase::countWork(void *work)
{
    // Called by SQLite after about every workTick instructions. The 1000th call since startStep()
    // returns 1, which makes SQLite abort the step with SQLITE_INTERRUPT, after roughly 1000 x
    // 1000 = 1,000,000 instructions.
    return ++static_cast<StepWork *>(work)->ticks >= workTicksAStep ? 1 : 0;
}

bool SqliteDatabase::guard(sqlite3 *connection, StepWork *work)
{
    const auto turnOff = [connection](int option) {
        // Starts as neither on nor off, so a setting SQLite did not report back cannot pass for
        // one turned off.
        int now = -1;
        return sqlite3_db_config(connection, option, 0, &now) == SQLITE_OK && now == 0;
    };
    int defensive = 0;
    if (!turnOff(SQLITE_DBCONFIG_ENABLE_TRIGGER) || !turnOff(SQLITE_DBCONFIG_ENABLE_VIEW)
        || !turnOff(SQLITE_DBCONFIG_TRUSTED_SCHEMA)
        || sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) != SQLITE_OK
        || defensive != 1)
        return false;
    sqlite3_progress_handler(connection, workTick, &SqliteDatabase::countWork, work);
    return true;
}

void SqliteDatabase::startStep(StepWork *work)
{
    if (work)
        work->ticks = 0;
}

bool SqliteDatabase::interrupted() const
{
    return db && sqlite3_errcode(db.get()) == SQLITE_INTERRUPT;
}

SqliteDatabase::SqliteDatabase(const QString &path, OpenMode mode)
{
    if (path.isEmpty()) {
        openError = QStringLiteral("no database path");
        return;
    }
    sqlite3 *connection = nullptr;
    const int result
        = sqlite3_open_v2(path.toUtf8().constData(), &connection, openFlags(mode), nullptr);
    // SQLite hands out a connection even when the open fails; it must be closed either way.
    std::unique_ptr<sqlite3, Closer> owner(connection);
    if (result != SQLITE_OK) {
        // Without a connection, as when memory ran out, there is no handle to ask, so the text
        // comes from the result code alone.
        openError = connection ? QString::fromUtf8(sqlite3_errmsg(connection))
                               : QString::fromUtf8(sqlite3_errstr(result));
        return;
    }
    auto stepWork = std::make_unique<StepWork>();
    if (!guard(connection, stepWork.get())) {
        openError = QStringLiteral("SQLite refused the settings that guard a stored schema");
        return;
    }
    // Another instance of the application may be writing a row at this moment.
    sqlite3_busy_timeout(connection, busyWaitMs);
    // Reached only after guard() succeeded, so isOpen() is never true for an unguarded connection;
    // on the earlier returns owner closes it.
    work = std::move(stepWork);
    db = std::move(owner);
}

QString SqliteDatabase::errorMessage() const
{
    // Must come before SQLite's own text, which would say no more than that the step was
    // interrupted.
    if (interrupted())
        return QStringLiteral("stopped after more work than a settings database needs");
    return db ? QString::fromUtf8(sqlite3_errmsg(db.get())) : openError;
}

bool SqliteDatabase::exec(const char *sql)
{
    if (!db)
        return false;
    // The count is reset once a call, so several statements in one sql string share a single
    // allowance.
    startStep(work.get());
    const int result = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
    noteResult(result);
    return result == SQLITE_OK;
}

void SqliteDatabase::setBusyWait(int milliseconds)
{
    if (db)
        sqlite3_busy_timeout(db.get(), milliseconds);
}

void SqliteDatabase::noteResult(int result) const
{
    // Nothing here clears the mark: a later success does not hide that the file was in use.
    if (isBusyResult(result))
        busySeen = true;
}

void SqliteDatabase::limitValueBytes(int bytes)
{
    if (db)
        sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, bytes);
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(const SqliteDatabase &database, const char *sql) : owner(database)
{
    if (!database.isOpen())
        return;
    // Preparing the first statement reads the stored schema: that is work as well.
    SqliteDatabase::startStep(owner.work.get());
    sqlite3_stmt *prepared = nullptr;
    // The preparation reads the schema, so a lock held elsewhere can refuse it too.
    lastResult = sqlite3_prepare_v2(database.handle(), sql, -1, &prepared, nullptr);
    database.noteResult(lastResult);
    // Text holding no statement, such as a lone comment, also gives SQLITE_OK but a null handle,
    // so isValid() stays false.
    if (lastResult == SQLITE_OK)
        statement.reset(prepared);
    else
        sqlite3_finalize(prepared);
}

bool SqliteStatement::bindText(int index, const QString &text)
{
    if (!statement)
        return false;
    const QByteArray utf8 = text.toUtf8();
    // The length is passed explicitly, and SQLITE_TRANSIENT makes SQLite copy the bytes before
    // utf8 is destroyed on return.
    return sqlite3_bind_text(statement.get(), index, utf8.constData(), int(utf8.size()),
                             SQLITE_TRANSIENT)
        == SQLITE_OK;
}

bool SqliteStatement::nextRow()
{
    if (!statement)
        return false;
    SqliteDatabase::startStep(owner.work.get());
    // The result is kept because false alone is ambiguous: done() and tooBig() read it to tell the
    // end of the rows from a failure.
    lastResult = sqlite3_step(statement.get());
    owner.noteResult(lastResult);
    return lastResult == SQLITE_ROW;
}

bool SqliteStatement::bindInt(int index, qint64 value)
{
    return statement && sqlite3_bind_int64(statement.get(), index, value) == SQLITE_OK;
}

qint64 SqliteStatement::columnBytes(int column) const
{
    return statement ? sqlite3_column_bytes(statement.get(), column) : 0;
}

int SqliteStatement::columnCount() const
{
    return statement ? sqlite3_column_count(statement.get()) : 0;
}

QString SqliteStatement::columnText(int column) const
{
    if (!statement)
        return {};
    // Fetch the text before its size: this call may convert the value to UTF-8, and the byte count
    // then matches the converted text.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), column));
    if (!text)
        return {};
    return QString::fromUtf8(text, sqlite3_column_bytes(statement.get(), column));
}

} // namespace store
