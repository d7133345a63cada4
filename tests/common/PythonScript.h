#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a short inline Python script: Python's plistlib is the independent reader and writer
// our property lists and keyed archives are checked against.
namespace testsupport {

struct PythonRun
{
    bool started = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// The python3 on PATH; empty when there is none.
QString pythonExecutable();
PythonRun runPython(const QString &script, const QStringList &arguments = {});

} // namespace testsupport
