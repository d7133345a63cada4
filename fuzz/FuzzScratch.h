#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// A private folder on a memory file system for the readers that take a path: each run writes
// its bytes there, and the folder is emptied between runs so that files a reader moved aside
// do not pile up.
namespace fuzzing {

// The folder, made on first use and removed when the process ends.
const QString &scratchFolder();
// Removes everything inside the folder.
void clearScratch();
// Writes the bytes as scratchFolder()/name and returns the path.
QString writeScratchFile(const QString &name, const uint8_t *data, size_t size);
QString writeScratchFile(const QString &name, const QByteArray &bytes);

} // namespace fuzzing
