#pragma once

#include <QString>

namespace testsupport {

// The folder of hand-made fixture files.
QString fixturePath(const QString &name);

// The HOME of this test process (a temporary folder, removed at exit).
QString testHome();

// Makes XDG_DATA_HOME and HOME point at a fresh, empty folder below testHome(), so one test
// case starts without the files of another. Returns the new data folder.
QString freshDataHome();

} // namespace testsupport
