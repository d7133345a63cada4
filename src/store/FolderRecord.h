#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The destination record ("Data5.data") and the cursors folder record ("Data3.data"): an XML
// property list whose root array holds one dictionary {"path": text, "bookmark": data}.
namespace store {

struct FolderRecord
{
    QString path;
    QByteArray bookmark; // empty when no bookmark could be made; the key is then left out
};

// The first record of the file; nothing when the file is missing or is not an array whose first
// element is a dictionary. A dictionary without a text "path" gives an empty path.
std::optional<FolderRecord> readFolderRecord(const QString &file);
// True when the file is missing or holds a record readFolderRecord accepts.
bool isFolderRecordFileReadable(const QString &file);

// Writes the one-record array whole and atomically. An unreadable file already there is moved
// aside first, never overwritten. False when not written (logged).
bool writeFolderRecord(const QString &file, const FolderRecord &record);

// Removes the record file; an unreadable one is moved aside instead, so nothing the store did
// not write itself is destroyed.
void removeFolderRecord(const QString &file);

} // namespace store
