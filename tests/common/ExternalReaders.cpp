/*
 * Runs command-line tools on files and returns what they print, next to small helpers for fixtures
 * and folders. sqliteQuery and pythonOnFile both go through run, which gives an empty string when
 * the program is missing or takes longer than 20 seconds. haveProgram tells a missing program from
 * one that printed nothing.
 */
#include "ExternalReaders.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace storetest {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return {};
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(20000))
        return {};
    // The exit code is not passed on; error text follows the normal output.
    return QString::fromUtf8(process.readAllStandardOutput())
        + QString::fromUtf8(process.readAllStandardError());
}

} // namespace

bool haveProgram(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString sqliteQuery(const QString &database, const QString &sql)
{
    QString out = run(QStringLiteral("sqlite3"),
                      {QStringLiteral("-batch"), QStringLiteral("-noheader"),
                       QStringLiteral("-separator"), QStringLiteral("|"), database, sql});
    // Only the last line end goes: "5\n" becomes "5", and line ends between rows stay.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

QString pythonOnFile(const QString &script, const QString &file)
{
    return run(QStringLiteral("python3"), {QStringLiteral("-c"), script, file});
}

bool copyFixture(const QString &fixture, const QString &to)
{
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(to);
    // The copy inherits the fixture's permissions, which may be read-only; the owner is given
    // write access.
    return QFile::copy(testsupport::fixturePath(QStringLiteral("store/") + fixture), to)
        && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesStartingWith(const QString &folder, const QString &prefix)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    // Escaping makes the prefix literal and \A ties it to the start: "a.db" finds "a.db-wal" but
    // not "axdb".
    names = names.filter(
        QRegularExpression(QStringLiteral("\\A") + QRegularExpression::escape(prefix)));
    names.sort();
    return names;
}

} // namespace storetest
