#pragma once

#include <QString>
#include <QStringList>

// Independent readers of the files the store writes: the sqlite3 command line and Python's
// plistlib, run as separate processes (standard output and standard error together).
namespace storetest {

// True when the program is on the PATH; tests skip the independent check otherwise.
bool haveProgram(const QString &program);

// The output of `sqlite3 -batch -noheader -separator '|' <database> <sql>`.
QString sqliteQuery(const QString &database, const QString &sql);
// The standard output of `python3 -c <script> <file>` (the file is sys.argv[1]).
QString pythonOnFile(const QString &script, const QString &file);

// A copy of a fixture file at a new path; false when it could not be made.
bool copyFixture(const QString &fixture, const QString &to);
// The bytes of a file, empty when unreadable.
QByteArray fileBytes(const QString &path);
// The entries of a folder whose names start with the given prefix, sorted.
QStringList entriesStartingWith(const QString &folder, const QString &prefix);

} // namespace storetest
