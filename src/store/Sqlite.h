#pragma once

#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Thin owners of SQLite's C handles: a database connection and a prepared statement. Each
// releases its handle when it goes out of scope, so every return path closes the file.
//
// A stored schema is the file's, not the program's: every connection runs none of its triggers
// and views, trusts none of its functions, and stops any single step (or prepare, or exec) that
// does more work than a settings database ever needs; such a step fails as interrupted.
namespace store {

// How much one step may do, in SQLite's virtual machine instructions: SQLite reports every
// workTick of them, and the step stops at the workTicksAStep-th report. The program's own steps
// take a few thousand.
inline constexpr int workTick = 1000;
inline constexpr int workTicksAStep = 1000;

class SqliteDatabase
{
public:
    enum class OpenMode {
        ReadOnly, // an existing file, never created
        ReadWrite, // an existing file, never created
        Create, // created when missing
    };

    // How long a statement waits for a lock another process holds before it gives up. Another
    // instance writes a row in milliseconds; a program that keeps the file locked (an open
    // transaction) does not let go within any wait worth having, and the start-up meets each
    // of the three files up to three times: a quarter second keeps that under two seconds.
    static constexpr int busyWaitMs = 250;

    // Opens the file; isOpen() tells whether it worked. A file that is not a database opens
    // all the same: SQLite notices only at the first statement.
    SqliteDatabase(const QString &path, OpenMode mode);

    bool isOpen() const { return static_cast<bool>(db); }
    // The text of the last error, or why the open failed.
    QString errorMessage() const;
    // The last statement was stopped for doing more work than a step may.
    bool interrupted() const;
    // Runs one statement without results; false (with errorMessage()) when it failed.
    bool exec(const char *sql);
    // From now on SQLite refuses to load a text or blob of more than bytes: the step that meets
    // one fails (SqliteStatement::tooBig) before the value is read from the file.
    void limitValueBytes(int bytes);
    // How long statements wait for another process's lock from now on (0: not at all).
    void setBusyWait(int milliseconds);
    // A statement of this connection found the file locked by another connection (SQLite's
    // busy or locked): the file is in use, which says nothing of its content.
    bool metBusy() const { return busySeen; }
    sqlite3 *handle() const { return db.get(); }

private:
    friend class SqliteStatement;
    // Records a busy or locked result of a statement of this connection.
    void noteResult(int result) const;

    struct Closer
    {
        void operator()(sqlite3 *connection) const;
    };
    // The work of the step going on; on the heap, so that SQLite's pointer to it outlives a move.
    struct StepWork
    {
        int ticks = 0;
    };
    static int countWork(void *work);
    // Turns off what a stored schema could run and bounds each step; false when SQLite refused.
    static bool guard(sqlite3 *connection, StepWork *work);
    static void startStep(StepWork *work);

    std::unique_ptr<StepWork> work;
    std::unique_ptr<sqlite3, Closer> db;
    QString openError;
    mutable bool busySeen = false;
};

class SqliteStatement
{
public:
    SqliteStatement(const SqliteDatabase &database, const char *sql);

    bool isValid() const { return static_cast<bool>(statement); }
    // Binds a text parameter (1-based); SQLite keeps its own copy of the text.
    bool bindText(int index, const QString &text);
    // One step: true while a row is available. done() tells a clean end from a failure.
    bool nextRow();
    bool done() const { return lastResult == doneCode; }
    // The last step met a value larger than the connection allows.
    bool tooBig() const { return lastResult == tooBigCode; }
    bool bindInt(int index, qint64 value);
    int columnCount() const;
    // The size of a column of the current row in UTF-8 bytes.
    qint64 columnBytes(int column) const;
    // A column of the current row as text; the empty text for NULL.
    QString columnText(int column) const;

private:
    struct Finalizer
    {
        void operator()(sqlite3_stmt *statement) const;
    };
    static const int doneCode;
    static const int tooBigCode;
    // Its steps' results and work are the connection's to count.
    const SqliteDatabase &owner;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement;
    int lastResult = 0;
};

} // namespace store
