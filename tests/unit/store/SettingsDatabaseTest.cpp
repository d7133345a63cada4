#include "ExternalReaders.h"
#include "TestSupport.h"

#include "store/FileMoves.h"
#include "store/SettingsDatabase.h"
#include "store/Sqlite.h"
#include "store/UnusableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace store;
using storetest::sqliteQuery;

namespace {

// What a table must look like, written out apart from the TableSpec that the program uses, so that
// a change to the spec alone makes the tests fail.
struct TableCase
{
    const char *name;
    const TableSpec &(*spec)();
    const char *createText;
    int rows;
    const char *firstRow;
    const char *lastRow;
};

// The creation texts are compared character for character, blanks included: Windows has a blank
// after each comma, the other two have none.
const TableCase tableCases[] = {
    {"Windows", windowsTable,
     "CREATE TABLE Windows (ID INTEGER PRIMARY KEY AUTOINCREMENT, field text, value text)", 20,
     "Width0", "Top4"},
    {"Preferences", preferencesTable,
     "CREATE TABLE Preferences (ID INTEGER PRIMARY KEY AUTOINCREMENT,field text,value text)", 100,
     "Value00", "Value99"},
    {"General", generalTable,
     "CREATE TABLE General (ID INTEGER PRIMARY KEY AUTOINCREMENT,field text,value text)", 24,
     "Value01", "Value24"},
};

class DatabaseFolder : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const QString &name) const { return folder.filePath(name); }
    // Hidden files and folders are listed too, so that a leftover of any such kind shows up. QDir
    // sorts the names by default, and the comparisons with whole lists depend on that order.
    QStringList entries() const
    {
        return QDir(folder.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir folder;
};

using FirstLaunch = DatabaseFolder;

TEST_F(FirstLaunch, CreatesEachTableExactlyAsSpecified)
{
    if (!storetest::haveProgram(QStringLiteral("sqlite3")))
        GTEST_SKIP() << "sqlite3 command line missing";
    for (const TableCase &c : tableCases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("Data.data"));
        // All three tables use the same file name. Without the removal, the second round would
        // meet the first table's file instead of creating its own.
        QFile::remove(file);
        ASSERT_EQ(openCreate(file, c.spec()), CreateResult::Created);

        // SQLite keeps the creation text without "IF NOT EXISTS".
        EXPECT_EQ(sqliteQuery(file,
                              QStringLiteral("SELECT sql FROM sqlite_master WHERE "
                                             "type='table' AND name='%1'")
                                  .arg(c.name)),
                  QLatin1String(c.createText));
        // For Windows this must give "20|1|20|20": 20 rows, IDs from 1 to 20 and so without a gap,
        // and no field name twice.
        EXPECT_EQ(sqliteQuery(file,
                              QStringLiteral("SELECT count(*), min(ID), max(ID), "
                                             "count(DISTINCT field) FROM %1")
                                  .arg(c.name)),
                  QStringLiteral("%1|1|%1|%1").arg(c.rows));
        EXPECT_EQ(sqliteQuery(
                      file, QStringLiteral("SELECT count(*) FROM %1 WHERE value='0'").arg(c.name)),
                  QString::number(c.rows));

        const QStringList rows
            = sqliteQuery(file, QStringLiteral("SELECT field FROM %1 ORDER BY ID").arg(c.name))
                  .split(QLatin1Char('\n'));
        // The order by ID must be that of the spec, since readers find a value by its position in
        // the list and not by its name.
        EXPECT_EQ(rows, c.spec().rowNames);
        EXPECT_EQ(rows.first(), QLatin1String(c.firstRow));
        EXPECT_EQ(rows.last(), QLatin1String(c.lastRow));
    }
    // The creation leaves no temporary database or journal behind.
    EXPECT_EQ(entries(), QStringList {QStringLiteral("Data.data")});
}

TEST_F(FirstLaunch, WindowRowsRunByWindowThenSide)
{
    const QStringList names = windowsTable().rowNames;
    ASSERT_EQ(names.size(), 20);
    // Four rows for each of five windows: the row of a window is 4 * window + side, so "Width1" is
    // at 4 and "Top4" at 4 * 4 + 3 = 19.
    EXPECT_EQ(names.mid(0, 5), (QStringList {"Width0", "Height0", "Left0", "Top0", "Width1"}));
    EXPECT_EQ(names.at(19), QStringLiteral("Top4"));
}

TEST_F(FirstLaunch, ASecondLaunchChangesNothing)
{
    const QString file = path(QStringLiteral("Data2.data"));
    ASSERT_EQ(openCreate(file, generalTable()), CreateResult::Created);
    // One value differs from the "0" of a new row; if the second launch made the table again, it
    // would be lost.
    ASSERT_EQ(updateValue(file, generalTable(), QStringLiteral("1"), QStringLiteral("Value07")),
              UpdateResult::Written);
    const QByteArray before = storetest::fileBytes(file);
    const QDateTime modified = QFileInfo(file).lastModified();

    EXPECT_EQ(openCreate(file, generalTable()), CreateResult::Existing);
    EXPECT_EQ(storetest::fileBytes(file), before);
    // The bytes alone would not show a file that was written again with the same content; the time
    // of its last change can.
    EXPECT_EQ(QFileInfo(file).lastModified(), modified);
    // The General rows start at "Value01", so "Value07" is at position 6.
    EXPECT_EQ(readValues(file, generalTable())->at(6), QStringLiteral("1"));
}

TEST_F(FirstLaunch, APathThatCannotHoldAFileFailsQuietly)
{
    const QString file = path(QStringLiteral("plain"));
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The path uses a plain file as if it were a folder, so the system cannot open or create
    // anything below it.
    EXPECT_EQ(openCreate(file + QStringLiteral("/Data0.data"), windowsTable()),
              CreateResult::Failed);
    EXPECT_FALSE(readValues(file + QStringLiteral("/Data0.data"), windowsTable()));
    EXPECT_EQ(entries(), QStringList {QStringLiteral("plain")});
}

// Root passes every permission check: the work runs in a child as an ordinary user.
TEST_F(FirstLaunch, AFolderThatCannotBeWrittenFailsQuietly)
{
    const std::optional<testsupport::UserIds> user = testsupport::ordinaryUser();
    if (!user)
        GTEST_SKIP() << "no ordinary user to run as";
    const QString locked = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(testsupport::handOver(locked, *user));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::setPermissions(folder.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
    // Exit codes: 0 all well; 1 the creation was not told as failed; 2 values were read.
    const int outcome = testsupport::runAs(*user, [&] {
        if (openCreate(locked + QStringLiteral("/Data0.data"), windowsTable())
            != CreateResult::Failed)
            return 1;
        return readValues(locked + QStringLiteral("/Data0.data"), windowsTable()) ? 2 : 0;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_TRUE(
        QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

using ReadAndUpdate = DatabaseFolder;

TEST_F(ReadAndUpdate, ValuesComeBackInRowOrder)
{
    const QString file = path(QStringLiteral("Data0.data"));
    ASSERT_EQ(openCreate(file, windowsTable()), CreateResult::Created);
    // The positions follow from the row order: "Top0" is the fourth row, at 3, and "Top4" the
    // last, at 19. Values are plain texts to the database, so "-120.5" must come back unchanged.
    const struct
    {
        const char *field;
        const char *value;
        int position;
    } cases[]
        = {{"Width0", "800", 0}, {"Height0", "600", 1}, {"Top0", "-120.5", 3}, {"Top4", "7", 19}};
    for (const auto &c : cases)
        ASSERT_EQ(updateValue(file, windowsTable(), QLatin1String(c.value), QLatin1String(c.field)),
                  UpdateResult::Written);
    const auto values = readValues(file, windowsTable());
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), 20);
    for (const auto &c : cases)
        EXPECT_EQ(values->at(c.position), QLatin1String(c.value)) << c.field;
    // Position 2 is "Left0", which no case wrote; the updates around it must not reach it.
    EXPECT_EQ(values->at(2), QStringLiteral("0"));
}

TEST_F(ReadAndUpdate, ValuesAreBoundNotSpliced)
{
    const QString file = path(QStringLiteral("Data1.data"));
    ASSERT_EQ(openCreate(file, preferencesTable()), CreateResult::Created);
    // A quote, a text that would end the statement if it were pasted in, a character outside the
    // 16-bit range, and an empty text.
    const QString cases[] = {
        QStringLiteral("/home/o'brien/Bilder"),
        QStringLiteral("x'); DROP TABLE Preferences; --"),
        QStringLiteral("Fotos \u00e9t\u00e9 \U0001F4F7"),
        QString(),
    };
    for (const QString &value : cases) {
        SCOPED_TRACE(value.toStdString());
        ASSERT_EQ(updateValue(file, preferencesTable(), value, QStringLiteral("Value04")),
                  UpdateResult::Written);
        // "Value04" is at position 4, because this table starts at "Value00". For the last case
        // the row must read as empty and not as the "0" of a fresh row.
        EXPECT_EQ(readValues(file, preferencesTable())->value(4), value);
        if (storetest::haveProgram(QStringLiteral("sqlite3"))) {
            // Still 100 rows: the DROP TABLE in the second value was stored as text and not run.
            EXPECT_EQ(sqliteQuery(file, QStringLiteral("SELECT count(*) FROM Preferences")),
                      QStringLiteral("100"));
        }
    }
}

TEST_F(ReadAndUpdate, AFieldThatNoRowHasChangesNothing)
{
    const QString file = path(QStringLiteral("Data0.data"));
    ASSERT_EQ(openCreate(file, windowsTable()), CreateResult::Created);
    const QByteArray before = storetest::fileBytes(file);
    // Written means that the statement ran, not that a row changed: to SQLite, an UPDATE that
    // matches no row is a success. The windows end at 4, so "Width9" matches none.
    EXPECT_EQ(updateValue(file, windowsTable(), QStringLiteral("5"), QStringLiteral("Width9")),
              UpdateResult::Written);
    EXPECT_EQ(readValues(file, windowsTable()), QStringList(20, QStringLiteral("0")));
    EXPECT_EQ(storetest::fileBytes(file).size(), before.size());
}

TEST_F(ReadAndUpdate, AMissingFileIsNeitherReadNorCreated)
{
    const QString file = path(QStringLiteral("Data1.data"));
    EXPECT_FALSE(readValues(file, preferencesTable()));
    // The update must not create the file. An empty database left here would be taken for a
    // damaged one at the next start.
    EXPECT_EQ(updateValue(file, preferencesTable(), QStringLiteral("1"), QStringLiteral("Value00")),
              UpdateResult::NotOpened);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(ReadAndUpdate, AFileWithoutTheTableReadsNothingAndRefusesTheUpdate)
{
    const QString file = path(QStringLiteral("Data2.data"));
    ASSERT_TRUE(storetest::copyFixture(QStringLiteral("other-table.data"), file));
    const QByteArray before = storetest::fileBytes(file);
    EXPECT_FALSE(readValues(file, generalTable()));
    // The file does open, but the UPDATE cannot be prepared without its table, hence a result
    // other than NotOpened.
    EXPECT_EQ(updateValue(file, generalTable(), QStringLiteral("1"), QStringLiteral("Value01")),
              UpdateResult::NotPrepared);
    // Reading and updating leave such a file as it is. Replacing it is the work of openCreate, as
    // the same fixture shows in DamagedDatabase.
    EXPECT_EQ(storetest::fileBytes(file), before);
}

TEST(ListPositions, AMissingPositionReadsAsZero)
{
    const QStringList list {QStringLiteral("a"), QString()};
    EXPECT_EQ(valueAt(list, 0), QStringLiteral("a"));
    // An empty text that is in the list stays empty; "0" stands in only for a position outside the
    // list, on either side.
    EXPECT_EQ(valueAt(list, 1), QString());
    EXPECT_EQ(valueAt(list, 2), QStringLiteral("0"));
    EXPECT_EQ(valueAt(list, -1), QStringLiteral("0"));
    EXPECT_EQ(valueAt({}, 0), QStringLiteral("0"));
}

// Damaged databases: read as defaults (what can still be read is kept), the damaged file kept
// aside byte for byte, a sound file in its place.
struct DamagedCase
{
    const char *fixture;
    const TableSpec &(*spec)();
    QStringList expectedStart; // the first values after the repair
};

// DatabaseFolder already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedDatabase : public DatabaseFolder, public ::testing::WithParamInterface<DamagedCase>
{
};

TEST_P(DamagedDatabase, IsKeptAsideAndReplaced)
{
    const DamagedCase &c = GetParam();
    const QString file = path(QStringLiteral("Data.data"));
    ASSERT_TRUE(storetest::copyFixture(QLatin1String(c.fixture), file));
    // Taken before openCreate, which moves the file; the kept copy is compared with these bytes.
    const QByteArray original = storetest::fileBytes(file);

    EXPECT_EQ(openCreate(file, c.spec()), CreateResult::Replaced);

    const QStringList aside
        = storetest::entriesStartingWith(folder.path(), QStringLiteral("Data.data.damaged-"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(storetest::fileBytes(path(aside.first())), original);

    const auto values = readValues(file, c.spec());
    ASSERT_TRUE(values);
    // The new table has all its rows, even when the damaged one was short.
    EXPECT_EQ(values->size(), c.spec().rowNames.size());
    EXPECT_EQ(values->mid(0, c.expectedStart.size()), c.expectedStart);
    // The replacement must pass the check itself. Otherwise every start would set another file
    // aside.
    EXPECT_EQ(openCreate(file, c.spec()), CreateResult::Existing);
    EXPECT_EQ(updateValue(file, c.spec(), QStringLiteral("1"), c.spec().rowNames.first()),
              UpdateResult::Written);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DamagedDatabase,
    ::testing::Values(DamagedCase {"empty.data", generalTable, {"0", "0"}},
                      DamagedCase {"not-a-database.data", windowsTable, {"0", "0", "0", "0"}},
                      DamagedCase {"truncated.data", preferencesTable, {"0", "0"}},
                      DamagedCase {"other-table.data", generalTable, {"0"}},
                      // A short table keeps the switches it has; the missing ones are off.
                      DamagedCase {
                          "general-short.data", generalTable, {"1", "1", "0", "1", "0", "0"}}),
    [](const auto &info) {
        // GoogleTest wants letters and digits in these names, and each name once:
        // "general-short.data" loses its ending and its hyphen and becomes "generalshort".
        QString name = QString::fromLatin1(info.param.fixture).section(QLatin1Char('.'), 0, 0);
        return name.remove(QLatin1Char('-')).toStdString();
    });

TEST_F(DatabaseFolder, AFolderInThePlaceOfADatabaseIsLeftAlone)
{
    const QString file = path(QStringLiteral("Data1.data"));
    // The folder is not empty, so that moving or clearing it would be noticed by the check for
    // "inside" below.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside")));
    EXPECT_EQ(openCreate(file, preferencesTable()), CreateResult::Failed);
    EXPECT_TRUE(QFileInfo(file + QStringLiteral("/inside")).isDir());
    EXPECT_FALSE(readValues(file, preferencesTable()));
}

// Crash recovery. A writer killed inside a transaction, after SQLite had to spill changed pages
// into the file, leaves a database that holds half an update and a hot journal that undoes it.
class CrashedWriter : public DatabaseFolder
{
protected:
    // Stores Value03 = 70, then lets a child process overwrite every value in one transaction
    // and die before the commit. Fails the test when the crash did not leave the half update.
    void crashDuringUpdate(const QString &file)
    {
        // A test may call this more than once; each time the crash must hit a new database.
        QFile::remove(file);
        ASSERT_EQ(openCreate(file, preferencesTable()), CreateResult::Created);
        ASSERT_EQ(
            updateValue(file, preferencesTable(), QStringLiteral("70"), QStringLiteral("Value03")),
            UpdateResult::Written);
        const QByteArray committed = storetest::fileBytes(file);

        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child opens its own connection after the fork, because SQLite does not allow one
            // to be carried across it.
            SqliteDatabase db(file, SqliteDatabase::OpenMode::ReadWrite);
            // With room for one page in its cache, SQLite has to write changed pages to the file
            // before the commit. Each value becomes 4000 hex digits, so 100 rows make about
            // 400,000 characters, far more than the cache holds.
            const bool ok = db.exec("PRAGMA cache_size=1") && db.exec("BEGIN")
                && db.exec("UPDATE Preferences SET value=hex(randomblob(2000))");
            // _exit runs no destructors: the connection is not closed, so nothing is rolled back
            // and the journal stays. The child does not remove the test's temporary folder either.
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_GT(QFileInfo(file + QStringLiteral("-journal")).size(), 0);
        // If no page had reached the file, there would be nothing for the journal to undo, and the
        // tests would pass without a recovery.
        ASSERT_NE(storetest::fileBytes(file), committed) << "no page reached the file";
    }
};

// Whether the start-up check or a plain read meets the crashed file first, the journal is
// replayed and the committed values come back; nothing is moved aside.
TEST_F(CrashedWriter, TheCommittedValuesSurvive)
{
    const QString file = path(QStringLiteral("Data1.data"));
    for (const bool checkedFirst : {true, false}) {
        SCOPED_TRACE(checkedFirst ? "start-up check first" : "read first");
        crashDuringUpdate(file);
        if (checkedFirst) {
            EXPECT_EQ(openCreate(file, preferencesTable()), CreateResult::Existing);
        }
        // In the second round this read is the first to open the file, so it has to be able to
        // replay the journal and not just read.
        const auto values = readValues(file, preferencesTable());
        ASSERT_TRUE(values);
        QStringList expected(100, QStringLiteral("0"));
        expected[3] = QStringLiteral("70");
        EXPECT_EQ(*values, expected);
        // The journal is gone once it is replayed, and no ".damaged-" file appeared: a crash alone
        // does not count as damage.
        EXPECT_EQ(entries(), QStringList {QStringLiteral("Data1.data")});
        EXPECT_EQ(openCreate(file, preferencesTable()), CreateResult::Existing);
    }
}

// A journal whose database is gone belongs to no new file: it is kept aside, and the new
// database starts with every value "0".
TEST_F(CrashedWriter, AJournalWithoutItsDatabaseIsKeptAside)
{
    const QString file = path(QStringLiteral("Data1.data"));
    crashDuringUpdate(file);
    const QByteArray journal = storetest::fileBytes(file + QStringLiteral("-journal"));
    // The journal stays behind under the name that SQLite looks for beside a new "Data1.data".
    // Left there, it could be applied to a database it does not belong to.
    ASSERT_TRUE(QFile::remove(file));

    // Created and not Replaced: a journal was moved aside, but there was no database to replace.
    EXPECT_EQ(openCreate(file, preferencesTable()), CreateResult::Created);
    EXPECT_EQ(readValues(file, preferencesTable()), QStringList(100, QStringLiteral("0")));
    const QStringList aside = storetest::entriesStartingWith(
        folder.path(), QStringLiteral("Data1.data-journal.damaged-"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(storetest::fileBytes(path(aside.first())), journal);
}

// A file kept aside takes its journal and write-ahead files along under the same kept name,
// so SQLite still pairs them; companions that are not there are not made up.
TEST_F(DatabaseFolder, CompanionsFollowTheKeptFile)
{
    const QString file = path(QStringLiteral("Data0.data"));
    const QStringList suffixes {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                QStringLiteral("-shm")};
    // True only when the file opened and took all the bytes, so a setup that failed halfway stops
    // the test.
    const auto write = [](const QString &at, const QByteArray &bytes) {
        QFile out(at);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(file, "database"));
    ASSERT_TRUE(write(file + QStringLiteral("-journal"), "journal"));
    ASSERT_TRUE(write(file + QStringLiteral("-wal"), "wal"));

    const QString kept = moveAsideWithCompanions(file, suffixes);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(storetest::fileBytes(kept), "database");
    EXPECT_EQ(storetest::fileBytes(kept + QStringLiteral("-journal")), "journal");
    EXPECT_EQ(storetest::fileBytes(kept + QStringLiteral("-wal")), "wal");
    // "-shm" is among the suffixes, but no such file was written, so none may appear under the
    // kept name.
    EXPECT_FALSE(QFileInfo::exists(kept + QStringLiteral("-shm")));
    const QString keptName = QFileInfo(kept).fileName();
    // The kept name is the beginning of the other two and so sorts first; "-journal" comes before
    // "-wal".
    EXPECT_EQ(entries(),
              (QStringList {keptName, keptName + QStringLiteral("-journal"),
                            keptName + QStringLiteral("-wal")}));
    // The first call took the file away. With nothing left to move, the result is an empty name.
    EXPECT_TRUE(moveAsideWithCompanions(file, suffixes).isEmpty());
}

// A creation killed before its new file took the database's name leaves that file, and SQLite's
// journal beside it. The next creation removes those of processes that no longer run; a live
// creation's files (its process seen or its database held), the database's own journal and
// other names stay.
TEST_F(DatabaseFolder, ACreationThatWasKilledLeavesNothingForGood)
{
    const QString file = path(QStringLiteral("Data1.data"));
    const QString endedId = QString::number(testsupport::endedProcessId());
    // The name of a creation's file is the database's name, ".new-", the process id, "-" and eight
    // lowercase hex digits, and SQLite's files add their suffix to that. The cases that stay each
    // differ from this in one point, or belong to a creation that is still going on.
    const QString ended = file + ".new-" + endedId + "-";
    // The test's own process id, which is certain to be running.
    const QString running = file + ".new-" + QString::number(QCoreApplication::applicationPid());
    // This name carries the id of an ended process, so the id alone would allow the removal. Only
    // the lock that the child below holds on the database speaks against it.
    const QString held = ended + "89abcdef";
    struct Case
    {
        QString path;
        bool removed;
    };
    const Case cases[] = {
        {ended + "0123abcd", true},
        {ended + "0123abcd-journal", true},
        {ended + "4567cdef-wal", true},
        {ended + "4567cdef-shm", true},
        {running + "-0123abcd", false},
        {running + "-0123abcd-journal", false},
        {held + "-journal", false},
        {file + ".new-0123abcd", false}, // no process id: nothing tells whose it is
        {file + ".new", false},
        {ended + "0123ABCD", false},
        {ended + "0123abcd.bak", false},
        {ended + "0123abcd-journal.old", false},
        {path("notes.new-" + endedId + "-0123abcd"), false},
    };
    for (const Case &c : cases) {
        QFile out(c.path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write("left") == 4) << qPrintable(c.path);
    }
    // Another database in the folder, its journal kept while it is written.
    const QString other = path(QStringLiteral("Data2.data"));
    ASSERT_EQ(openCreate(other, generalTable()), CreateResult::Created);
    // Each child keeps its connection until it ends.
    std::unique_ptr<SqliteDatabase> db;
    const testsupport::HeldInChild writing([&] {
        // The pointer is declared outside the lambda so that the connection outlives it. A local
        // one would close on return, roll the transaction back and remove the journal.
        db = std::make_unique<SqliteDatabase>(other, SqliteDatabase::OpenMode::ReadWrite);
        return db->exec("BEGIN") && db->exec("UPDATE General SET value='5'");
    });
    ASSERT_TRUE(writing.held());
    // The journal has to be there before the creation below; otherwise the check at the end could
    // not tell whether it was spared.
    ASSERT_TRUE(QFileInfo::exists(other + QStringLiteral("-journal")));
    // A creation going on where its process id is not seen: SQLite holds its file.
    const testsupport::HeldInChild creating([&] {
        db = std::make_unique<SqliteDatabase>(held, SqliteDatabase::OpenMode::Create);
        return db->exec("BEGIN") && db->exec("CREATE TABLE t(x)");
    });
    ASSERT_TRUE(creating.held());

    // This one call does both: it clears the leftovers beside "Data1.data" and creates the
    // database.
    EXPECT_EQ(openCreate(file, preferencesTable()), CreateResult::Created);

    for (const Case &c : cases)
        EXPECT_EQ(QFileInfo::exists(c.path), !c.removed) << qPrintable(c.path);
    // The held database is not among the cases, because SQLite made it in the child and not the
    // loop above.
    EXPECT_TRUE(QFileInfo::exists(held));
    EXPECT_TRUE(QFileInfo::exists(other + QStringLiteral("-journal")));
    EXPECT_EQ(readValues(file, preferencesTable()), QStringList(100, QStringLiteral("0")));
}

// A database another program holds inside a transaction. Busy is not damage: the file is neither
// judged nor moved, its journal stays, and a write says Busy instead of failing. Once the other
// program has gone the file is used as it is.
TEST_F(DatabaseFolder, AFileHeldByAnotherProgramIsBusyNotDamaged)
{
    const struct
    {
        const char *begin;
        CreateResult created;
        bool read; // the values can be read while it holds the file
    } cases[] = {
        {"BEGIN EXCLUSIVE", CreateResult::Busy, false},
        {"BEGIN IMMEDIATE", CreateResult::Existing, true},
    };
    const QString file = path(QStringLiteral("Data1.data"));
    ASSERT_EQ(openCreate(file, preferencesTable()), CreateResult::Created);
    ASSERT_EQ(
        updateValue(file, preferencesTable(), QStringLiteral("70"), QStringLiteral("Value03")),
        UpdateResult::Written);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.begin);
        {
            std::unique_ptr<SqliteDatabase> db;
            const testsupport::HeldInChild other([&] {
                db = std::make_unique<SqliteDatabase>(file, SqliteDatabase::OpenMode::ReadWrite);
                return db->exec(c.begin) && db->exec("UPDATE Preferences SET value='5'");
            });
            ASSERT_TRUE(other.held());
            const QByteArray bytes = storetest::fileBytes(file);
            const QByteArray journal = storetest::fileBytes(file + QStringLiteral("-journal"));
            ASSERT_FALSE(journal.isEmpty());

            EXPECT_EQ(openCreate(file, preferencesTable()), c.created);
            // A read refused by the lock is told as busy, whether or not the check found it.
            std::optional<QStringList> values;
            {
                const store::UnusableFiles gathered;
                values = readValues(file, preferencesTable());
                const QList<store::UnusableFile> &told = gathered.found();
                EXPECT_EQ(told.size(), c.read ? 0 : 1);
                if (!told.isEmpty()) {
                    EXPECT_EQ(told.front().why, store::Unusable::Busy);
                    EXPECT_EQ(told.front().path, file);
                }
            }
            EXPECT_EQ(values.has_value(), c.read);
            if (values) {
                EXPECT_EQ(valueAt(*values, 3), QStringLiteral("70"));
            }
            for (const BusyWait wait : {BusyWait::Bounded, BusyWait::None}) {
                EXPECT_EQ(updateValue(file, preferencesTable(), QStringLiteral("1"),
                                      QStringLiteral("Value02"), wait),
                          UpdateResult::Busy);
            }
            EXPECT_EQ(entries().join(' ').toStdString(), "Data1.data Data1.data-journal");
            EXPECT_EQ(storetest::fileBytes(file), bytes);
            EXPECT_EQ(storetest::fileBytes(file + QStringLiteral("-journal")), journal);
        }
        // The other program ended without committing: its journal undoes its change.
        EXPECT_EQ(openCreate(file, preferencesTable()), CreateResult::Existing);
        EXPECT_EQ(valueAt(readValues(file, preferencesTable()).value_or(QStringList()), 3),
                  QStringLiteral("70"));
        EXPECT_TRUE(
            storetest::entriesStartingWith(folder.path(), QStringLiteral("Data1.data.")).isEmpty());
    }
}

// A "table" that is a view computing its rows without end: the start-up check and a plain read
// must both end at once, the file read as defaults and kept aside like any damaged database. Each
// case runs in a child that is stopped after a minute, so a reader that loops fails the test
// instead of hanging the run.
enum ViewOutcome {
    // The child hands its result back as a number, so each step that can fail has its own; 0 means
    // that all of them passed.
    ViewHandled,
    ViewNotMade,
    ViewRead,
    ViewNotReplaced,
    ViewNotKept,
    ViewNotDefaults
};

ViewOutcome replaceView(const QString &file, const TableCase &table, const char *rows)
{
    {
        // The block closes the connection before the file's bytes are taken and the file is opened
        // by the functions under test.
        SqliteDatabase db(file, SqliteDatabase::OpenMode::Create);
        // For Windows the view yields (1, "Width0", "7"), (2, "Width0", "7") and so on: the first
        // row looks like one of the table's own. With "WHERE ID < 0" no row ever matches, so a
        // search never gets even a first row, and a limit on the number of rows would not end it.
        const QByteArray view = QByteArray("CREATE VIEW ") + table.name
            + " AS WITH RECURSIVE c(ID, field, value) AS (SELECT 1, '" + table.firstRow
            + "', '7' UNION ALL SELECT ID + 1, field, value FROM c) " + rows;
        if (!db.exec(view.constData()))
            return ViewNotMade;
    }
    const QByteArray original = storetest::fileBytes(file);
    if (readValues(file, table.spec()))
        return ViewRead;
    if (openCreate(file, table.spec()) != CreateResult::Replaced)
        return ViewNotReplaced;
    const QFileInfo info(file);
    const QStringList kept = storetest::entriesStartingWith(
        info.path(), info.fileName() + QStringLiteral(".damaged-"));
    if (kept.size() != 1
        || storetest::fileBytes(info.path() + QLatin1Char('/') + kept.first()) != original)
        return ViewNotKept;
    // All rows must be "0". A "7" here would mean that a value of the view was carried over into
    // the new table.
    return readValues(file, table.spec()) == QStringList(table.rows, QStringLiteral("0"))
        ? ViewHandled
        : ViewNotDefaults;
}

TEST_F(DatabaseFolder, AnEndlessViewInPlaceOfTheTableIsKeptAsideAndReplaced)
{
    const struct
    {
        const char *name;
        const char *rows;
    } views[] = {
        {"rows without end", "SELECT * FROM c"},
        {"a search for a row without end", "SELECT * FROM c WHERE ID < 0"},
    };
    for (const TableCase &table : tableCases) {
        for (const auto &view : views) {
            SCOPED_TRACE(std::string(table.name) + ", " + view.name);
            QDir(folder.path()).removeRecursively();
            QDir().mkpath(folder.path());
            const QString file = path(QStringLiteral("%1.data").arg(QLatin1String(table.name)));
            // The last argument is the minute after which the child is stopped.
            const int outcome = testsupport::runBounded(
                [&] { return int(replaceView(file, table, view.rows)); }, 512 << 20, 60);
            EXPECT_EQ(outcome, int(ViewHandled));
        }
    }
}

// Values past the size a row may hold: never loaded, the row reads as "0", the file is damaged
// (kept aside, the other rows' values carried over), and no such value is stored.
TEST_F(DatabaseFolder, AValueLargerThanARowMayHoldIsNeitherReadNorStored)
{
    // One byte for each letter in UTF-8, so this text has exactly the largest size allowed and
    // tooLarge is one byte over it.
    const QString largest(maxStoredTextBytes, QLatin1Char('p'));
    const QString tooLarge = largest + QLatin1Char('p');
    // Two bytes in UTF-8 each: one character past half the limit is too large as well.
    const QString tooLargeWide(maxStoredTextBytes / 2 + 1, QChar(0xe9));
    for (const TableCase &table : tableCases) {
        SCOPED_TRACE(table.name);
        const TableSpec &spec = table.spec();
        const QString file = path(QStringLiteral("%1.data").arg(QLatin1String(table.name)));
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        ASSERT_EQ(openCreate(file, spec), CreateResult::Created);

        // The largest value allowed is a sound one.
        ASSERT_EQ(updateValue(file, spec, largest, spec.rowNames.at(1)), UpdateResult::Written);
        EXPECT_EQ(readValues(file, spec)->at(1), largest);
        EXPECT_EQ(openCreate(file, spec), CreateResult::Existing);

        for (const QString &value : {tooLarge, tooLargeWide})
            EXPECT_EQ(updateValue(file, spec, value, spec.rowNames.at(1)), UpdateResult::Failed);
        // A refused update leaves the value that was there; it neither empties the row nor cuts
        // the new text to size.
        EXPECT_EQ(readValues(file, spec)->at(1), largest);

        // Written by another program: rows 0 and the last keep their values, row 1 holds too much.
        {
            SqliteDatabase db(file, SqliteDatabase::OpenMode::ReadWrite);
            // The spec's statement is run directly, because updateValue refuses this value.
            // Parameter 1 is the value, parameter 2 the field.
            SqliteStatement update(db, spec.updateText);
            ASSERT_TRUE(update.bindText(1, tooLarge) && update.bindText(2, spec.rowNames.at(1)));
            // This call runs the UPDATE. It has no rows to give, so false is expected here, and
            // done() then tells a finished statement from a failed one.
            ASSERT_FALSE(update.nextRow());
            ASSERT_TRUE(update.done());
        }
        // Small values can still be written to a file that holds a row too large; only openCreate
        // treats the file as damaged.
        ASSERT_EQ(updateValue(file, spec, QStringLiteral("first"), spec.rowNames.first()),
                  UpdateResult::Written);
        ASSERT_EQ(updateValue(file, spec, QStringLiteral("last"), spec.rowNames.last()),
                  UpdateResult::Written);
        QStringList expected(table.rows, QStringLiteral("0"));
        expected.first() = QStringLiteral("first");
        expected.last() = QStringLiteral("last");
        // The row that is too large reads as "0" and does not spoil the others: the list keeps its
        // length and both ends their values.
        EXPECT_EQ(readValues(file, spec), expected);

        const QByteArray original = storetest::fileBytes(file);
        EXPECT_EQ(openCreate(file, spec), CreateResult::Replaced);
        const QStringList kept = storetest::entriesStartingWith(
            folder.path(), QFileInfo(file).fileName() + QStringLiteral(".damaged-"));
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(storetest::fileBytes(path(kept.first())), original);
        // The same list as before the repair: "first" and "last" were carried over, and the large
        // row is now a real "0", so the next check finds nothing to replace.
        EXPECT_EQ(readValues(file, spec), expected);
        EXPECT_EQ(openCreate(file, spec), CreateResult::Existing);
    }
}

// Another program's connection, without any of the program's guards: its statements run the
// schema's triggers and views, and nothing stops them.
bool rawExec(const QString &file, const QString &sql)
{
    sqlite3 *db = nullptr;
    const bool opened = sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK;
    const bool ran = opened
        && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ran;
}

// A sound database made by the program, each row holding a value of its own ("v0", "v1" ...).
QStringList makeSoundDatabase(const QString &file, const TableCase &table)
{
    if (openCreate(file, table.spec()) != CreateResult::Created
        || !rawExec(file, QStringLiteral("UPDATE %1 SET value = 'v' || (ID - 1)").arg(table.name)))
        return {};
    QStringList values;
    while (values.size() < table.rows)
        values << QStringLiteral("v%1").arg(values.size());
    return values;
}

// The case's statements for one table.
QString schemaText(const char *sql, const TableCase &table)
{
    return QString::fromLatin1(sql).replace(QStringLiteral("%1"), QLatin1String(table.name));
}

// What a sound database's schema gets beside the table (%1 the table's name), and what an update
// of the file as it is comes to.
struct SchemaCase
{
    const char *name;
    const char *sql;
    UpdateResult update;
};

const SchemaCase schemaCases[] = {
    {"an endless trigger on update",
     "CREATE TRIGGER endless AFTER UPDATE ON %1 BEGIN SELECT (WITH RECURSIVE c(x) AS "
     "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c); END",
     UpdateResult::Written},
    {"a trigger emptying the table on update",
     "CREATE TRIGGER emptying AFTER UPDATE ON %1 BEGIN DELETE FROM %1; END", UpdateResult::Written},
    {"a view", "CREATE VIEW shown AS SELECT * FROM %1", UpdateResult::Written},
    {"an index", "CREATE INDEX byField ON %1 (field)", UpdateResult::Written},
    {"another table", "CREATE TABLE other (x); INSERT INTO other VALUES (1)",
     UpdateResult::Written},
    {"a sequence of another table", "INSERT INTO sqlite_sequence VALUES ('other', 1)",
     UpdateResult::Written},
    // Storing a value another row holds deletes that row: the update is not taken.
    {"a table whose values replace each other",
     "ALTER TABLE %1 RENAME TO old; CREATE TABLE %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
     "field text, value text UNIQUE ON CONFLICT REPLACE); INSERT INTO %1 SELECT * FROM old; "
     "DROP TABLE old",
     UpdateResult::Failed},
};

enum SchemaOutcome {
    SchemaHandled,
    SchemaUpdateResult,
    SchemaUpdateLostValues,
    SchemaNotReplaced,
    SchemaNotKept,
    SchemaLeftInPlace,
    SchemaValuesLost,
    SchemaNotStoredAfter,
    SchemaNotSound,
};

// The file with a foreign schema, as the program meets it: an update first (the file changed
// while the program ran), then the next start and its reading, then an update of the new file.
SchemaOutcome meetForeignSchema(const QString &file, const TableSpec &spec, QStringList values,
                                UpdateResult update)
{
    if (updateValue(file, spec, values.at(2), spec.rowNames.at(1)) != update)
        return SchemaUpdateResult;
    if (update == UpdateResult::Written)
        values[1] = values.at(2);
    if (readValues(file, spec) != values)
        return SchemaUpdateLostValues;

    const QByteArray original = storetest::fileBytes(file);
    if (openCreate(file, spec) != CreateResult::Replaced)
        return SchemaNotReplaced;
    const QFileInfo info(file);
    const QStringList kept = storetest::entriesStartingWith(
        info.path(), info.fileName() + QStringLiteral(".damaged-"));
    if (kept.isEmpty()
        || storetest::fileBytes(info.path() + QLatin1Char('/') + kept.first()) != original)
        return SchemaNotKept;
    {
        const SqliteDatabase db(file, SqliteDatabase::OpenMode::ReadOnly);
        SqliteStatement foreign(db,
                                "SELECT count(*) FROM sqlite_master WHERE type <> 'table' OR "
                                "name NOT IN ('sqlite_sequence', ?1)");
        if (!foreign.bindText(1, QLatin1String(spec.table)) || !foreign.nextRow()
            || foreign.columnText(0) != QLatin1String("0"))
            return SchemaLeftInPlace;
    }
    if (readValues(file, spec) != values)
        return SchemaValuesLost;
    if (updateValue(file, spec, QStringLiteral("after"), spec.rowNames.last())
            != UpdateResult::Written
        || readValues(file, spec)->last() != QLatin1String("after"))
        return SchemaNotStoredAfter;
    return openCreate(file, spec) == CreateResult::Existing ? SchemaHandled : SchemaNotSound;
}

// Anything in the schema that the program does not create is damage: the values are carried
// over, the file is kept aside and replaced, and none of it runs meanwhile. Each case runs in a
// child that is stopped after half a minute, so a statement that never ends fails the test.
TEST_F(DatabaseFolder, ASchemaHoldingMoreThanTheTableIsKeptAsideAndReplaced)
{
    for (const TableCase &table : tableCases) {
        for (const SchemaCase &extra : schemaCases) {
            SCOPED_TRACE(std::string(table.name) + ", " + extra.name);
            QDir(folder.path()).removeRecursively();
            QDir().mkpath(folder.path());
            const QString file = path(QStringLiteral("Data.data"));
            const QStringList values = makeSoundDatabase(file, table);
            ASSERT_EQ(values.size(), table.rows);
            ASSERT_TRUE(rawExec(file, schemaText(extra.sql, table)));
            const int outcome = testsupport::runBounded(
                [&] { return int(meetForeignSchema(file, table.spec(), values, extra.update)); },
                512 << 20, 30);
            EXPECT_EQ(outcome, int(SchemaHandled));
        }
    }
}

// Another program's update ran into an endless trigger and was killed: the journal it left is
// rolled back, and the next start neither hangs nor loses a committed value.
TEST_F(DatabaseFolder, AWriterKilledInsideAStoredTriggerLeavesNoHangBehind)
{
    for (const TableCase &table : tableCases) {
        SCOPED_TRACE(table.name);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        const QString file = path(QStringLiteral("Data.data"));
        const QStringList values = makeSoundDatabase(file, table);
        ASSERT_EQ(values.size(), table.rows);
        ASSERT_TRUE(rawExec(file, schemaText(schemaCases[0].sql, table)));
        const int hung = testsupport::runBounded(
            [&] {
                return int(
                    rawExec(file, QStringLiteral("UPDATE %1 SET value = 'lost'").arg(table.name)));
            },
            512 << 20, 1);
        ASSERT_EQ(hung, -SIGALRM);
        ASSERT_GT(QFileInfo(file + QStringLiteral("-journal")).size(), 0);
        const int outcome = testsupport::runBounded(
            [&] {
                return int(meetForeignSchema(file, table.spec(), values, UpdateResult::Written));
            },
            512 << 20, 30);
        EXPECT_EQ(outcome, int(SchemaHandled));
    }
}

// Files far larger than any sound database, read in a child whose address space may grow by
// less than the file holds: the reading loads no more than the table's rows and values may hold.
TEST_F(DatabaseFolder, AHugeTableIsReadWithinTheBoundsOfASoundOne)
{
    const struct
    {
        const char *name;
        const TableCase &table;
        const char *sql; // %1 the table's name
        int zeroRow; // the row that reads as "0", or -1
    } cases[] = {
        {"a value of 300 MB", tableCases[1],
         "UPDATE %1 SET value = zeroblob(300000000) WHERE field = 'Value05'", 5},
        {"a million rows more", tableCases[2],
         "INSERT INTO %1 (field, value) SELECT 'Value01', 'more' FROM (WITH RECURSIVE c(n) AS "
         "(SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 1000000) SELECT n FROM c)",
         -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        const QString file = path(QStringLiteral("Data.data"));
        QStringList values = makeSoundDatabase(file, c.table);
        ASSERT_EQ(values.size(), c.table.rows);
        ASSERT_TRUE(rawExec(file, schemaText(c.sql, c.table)));
        ASSERT_GT(QFileInfo(file).size(), 16 << 20);
        if (c.zeroRow >= 0)
            values[c.zeroRow] = QStringLiteral("0");
        const int outcome = testsupport::runBounded(
            [&] {
                if (readValues(file, c.table.spec()) != values)
                    return 1;
                if (openCreate(file, c.table.spec()) != CreateResult::Replaced)
                    return 2;
                return readValues(file, c.table.spec()) == values ? 0 : 3;
            },
            96 << 20, 60);
        EXPECT_EQ(outcome, 0);
    }
}

// Counts the bytes SQLite reads through any file it opens while the counter lives: it stands in
// as the default file system layer, forwarding each call to the one it replaced. Its files offer
// no memory mapping, so every page read passes through xRead.
class ReadCounter
{
public:
    ReadCounter()
    {
        below = sqlite3_vfs_find(nullptr);
        layer = *below;
        layer.zName = "counting";
        layer.szOsFile = int(sizeof(File)) + below->szOsFile;
        layer.xOpen = &ReadCounter::open;
        bytes = 0;
        sqlite3_vfs_register(&layer, 1);
    }
    ~ReadCounter()
    {
        sqlite3_vfs_register(below, 1);
        sqlite3_vfs_unregister(&layer);
    }
    ReadCounter(const ReadCounter &) = delete;
    ReadCounter &operator=(const ReadCounter &) = delete;
    static qint64 read() { return bytes; }

private:
    struct File
    {
        sqlite3_file base;
        sqlite3_file *real;
    };
    static sqlite3_file *real(sqlite3_file *file) { return reinterpret_cast<File *>(file)->real; }
    static int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags,
                    int *outFlags)
    {
        auto *counted = reinterpret_cast<File *>(file);
        counted->real = reinterpret_cast<sqlite3_file *>(counted + 1);
        const int result = below->xOpen(below, name, counted->real, flags, outFlags);
        counted->base.pMethods = result == SQLITE_OK ? &methods : nullptr;
        return result;
    }
    static int close(sqlite3_file *f) { return real(f)->pMethods->xClose(real(f)); }
    static int readAt(sqlite3_file *f, void *into, int amount, sqlite3_int64 offset)
    {
        bytes += amount;
        return real(f)->pMethods->xRead(real(f), into, amount, offset);
    }
    static int writeAt(sqlite3_file *f, const void *from, int amount, sqlite3_int64 offset)
    {
        return real(f)->pMethods->xWrite(real(f), from, amount, offset);
    }
    static int truncate(sqlite3_file *f, sqlite3_int64 size)
    {
        return real(f)->pMethods->xTruncate(real(f), size);
    }
    static int sync(sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
    static int fileSize(sqlite3_file *f, sqlite3_int64 *size)
    {
        return real(f)->pMethods->xFileSize(real(f), size);
    }
    static int lock(sqlite3_file *f, int level) { return real(f)->pMethods->xLock(real(f), level); }
    static int unlock(sqlite3_file *f, int level)
    {
        return real(f)->pMethods->xUnlock(real(f), level);
    }
    static int reserved(sqlite3_file *f, int *out)
    {
        return real(f)->pMethods->xCheckReservedLock(real(f), out);
    }
    static int control(sqlite3_file *f, int op, void *argument)
    {
        return real(f)->pMethods->xFileControl(real(f), op, argument);
    }
    static int sectorSize(sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int characteristics(sqlite3_file *f)
    {
        return real(f)->pMethods->xDeviceCharacteristics(real(f));
    }

    static inline sqlite3_vfs *below = nullptr;
    static inline qint64 bytes = 0;
    static inline const sqlite3_io_methods methods
        = {1, &close, &readAt, &writeAt, &truncate, &sync, &fileSize, &lock, &unlock, &reserved,
           &control, &sectorSize, &characteristics,
           // Version 1: no shared memory, no mapping.
           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    sqlite3_vfs layer {};
};

// A file of many megabytes whose table is sound beside another, large table: damaged by its
// schema alone, found without reading the other table's pages (which SQLite's page check would).
TEST_F(DatabaseFolder, AForeignTableIsDamageFoundWithoutReadingItsPages)
{
    const QString file = path(QStringLiteral("Data1.data"));
    const TableCase &table = tableCases[1];
    const QStringList values = makeSoundDatabase(file, table);
    ASSERT_EQ(values.size(), table.rows);
    ASSERT_TRUE(rawExec(file,
                        QStringLiteral("CREATE TABLE other (x); INSERT INTO other SELECT "
                                       "zeroblob(4000) FROM (WITH RECURSIVE c(n) AS "
                                       "(SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < "
                                       "4096) SELECT n FROM c)")));
    const qint64 size = QFileInfo(file).size();
    ASSERT_GT(size, 16 << 20);

    qint64 read = 0;
    {
        const ReadCounter counter;
        EXPECT_EQ(openCreate(file, table.spec()), CreateResult::Replaced);
        read = ReadCounter::read();
    }
    EXPECT_GT(read, 0);
    EXPECT_LT(read, size / 16);
    EXPECT_EQ(readValues(file, table.spec()), values);
}

// Every statement on the program's connections is stopped once a step has done more work than
// a settings database ever needs, whatever the statement: it fails, and says so.
TEST(SqliteWork, AStepThatWouldRunWithoutEndIsStopped)
{
    const char *endless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                          "SELECT max(x) FROM c";
    const int outcome = testsupport::runBounded(
        [&] {
            SqliteDatabase db(QStringLiteral(":memory:"), SqliteDatabase::OpenMode::Create);
            if (db.exec(endless) || !db.interrupted())
                return 1;
            SqliteStatement statement(db, endless);
            if (statement.nextRow() || statement.done() || !db.interrupted())
                return 2;
            // The program's own statements do their work.
            return db.exec("CREATE TABLE t (x); INSERT INTO t VALUES (1)") ? 0 : 3;
        },
        512 << 20, 30);
    EXPECT_EQ(outcome, 0);
}

} // namespace
