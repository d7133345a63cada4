#pragma once

#include "store/SettingsDatabase.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of the settings databases that could not be written because another program held the
// file, kept until it can be written. Only these rows are written then, each as the user last set
// it: whatever the other program stored in the other rows stays.
namespace store {

class PendingRows
{
public:
    PendingRows() = default;
    // One last try, waiting a little; what still cannot be written is logged as lost.
    ~PendingRows();
    PendingRows(const PendingRows &) = delete;
    PendingRows &operator=(const PendingRows &) = delete;

    // Writes the row, after the rows already kept for the file (tried again first, without a
    // wait, as the file was held a moment ago). When the file is held the row is kept, replacing
    // an older value of the same row, and Busy is returned.
    UpdateResult store(const QString &path, const TableSpec &spec, const QString &value,
                       const QString &field);

    // Tries every kept row again without waiting; true when none is left.
    bool retry();
    bool isEmpty() const { return rows.isEmpty(); }

    // The values as the database will hold them once the kept rows of the file are written:
    // a list that could not be read holds "0" in the other rows.
    QStringList overlaid(const QString &path, const TableSpec &spec, QStringList values) const;

private:
    struct Row
    {
        QString path;
        const TableSpec *spec;
        QString field;
        QString value;
    };
    bool holds(const QString &path) const;
    // The files that rows are kept for, each once, in the order first kept.
    QStringList heldPaths() const;
    void keep(const QString &path, const TableSpec &spec, const QString &field,
              const QString &value);
    // Writes the kept rows of the file in the order they were set, up to the first the file
    // refuses as busy; rows that fail otherwise are dropped (their failure is logged).
    void flush(const QString &path, BusyWait wait);

    QList<Row> rows;
};

} // namespace store
