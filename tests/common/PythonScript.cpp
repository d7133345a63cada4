/*
 * Runs an inline script with python3 and gathers its output and exit code, blocking the caller
 * meanwhile.
 */
#include "PythonScript.h"

#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

QString pythonExecutable()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

PythonRun runPython(const QString &script, const QStringList &arguments)
{
    PythonRun run;
    QProcess process;
    process.start(pythonExecutable(), QStringList {QStringLiteral("-c"), script} + arguments);
    if (!process.waitForStarted(10000))
        return run;
    run.started = true;
    // A script that reads standard input meets its end at once instead of waiting for data.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // A crash gives -1, as does a failed start; started tells the two apart.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

} // namespace testsupport
