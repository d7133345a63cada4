/*
 * Queues rows that met a busy file, for several files in one list, in the order they were set. A
 * first write goes straight to the database; once a file has kept rows, later ones join the queue
 * so that none overtakes an older one. A busy answer ends the work on that file only.
 */
#include "store/PendingRows.h"

#include "platform/Log.h"

namespace store {

PendingRows::~PendingRows()
{
    // heldPaths returns a list of its own, so flush may remove rows during the loop. Since flush
    // stops at the first busy answer, a held file costs one wait, not one per row.
    for (const QString &path : heldPaths())
        flush(path, BusyWait::Bounded);
    for (const Row &row : rows)
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("%1 is still held by another program: %2 was not stored")
                   .arg(row.path, row.field);
}

UpdateResult PendingRows::store(const QString &path, const TableSpec &spec, const QString &value,
                                const QString &field)
{
    if (!holds(path)) {
        const UpdateResult result = updateValue(path, spec, value, field);
        if (result != UpdateResult::Busy)
            return result;
        // Logged once per spell: while rows are kept, later calls skip this branch.
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("%1 is held by another program: its changes are kept until it "
                              "can be written")
                   .arg(path);
        keep(path, spec, field, value);
        return UpdateResult::Busy;
    }
    keep(path, spec, field, value);
    flush(path, BusyWait::None);
    return holds(path) ? UpdateResult::Busy : UpdateResult::Written;
}

bool PendingRows::retry()
{
    for (const QString &path : heldPaths())
        flush(path, BusyWait::None);
    return rows.isEmpty();
}

QStringList PendingRows::overlaid(const QString &path, const TableSpec &spec,
                                  QStringList values) const
{
    // With an empty list and "7" kept for "Value02" of Preferences, position is 2: the list is
    // padded to three "0" and becomes "0", "0", "7".
    for (const Row &row : rows) {
        const qsizetype position = spec.rowNames.indexOf(row.field);
        if (row.path != path || position < 0)
            continue;
        while (values.size() <= position)
            values << QStringLiteral("0");
        values[position] = row.value;
    }
    return values;
}

QStringList PendingRows::heldPaths() const
{
    QStringList paths;
    for (const Row &row : rows) {
        if (!paths.contains(row.path))
            paths << row.path;
    }
    return paths;
}

bool PendingRows::holds(const QString &path) const
{
    return std::any_of(rows.cbegin(), rows.cend(),
                       [&path](const Row &row) { return row.path == path; });
}

// With A=1, B=2 kept, setting A=3 leaves B=2, A=3. The row stores the address of spec, which must
// therefore outlive it.
void PendingRows::keep(const QString &path, const TableSpec &spec, const QString &field,
                       const QString &value)
{
    // The newest value of a row is the one to store, after the rows set before it.
    rows.removeIf([&](const Row &row) { return row.path == path && row.field == field; });
    rows << Row {path, &spec, field, value};
}

void PendingRows::flush(const QString &path, BusyWait wait)
{
    // n moves only past rows of other files, since removeAt shifts the next row into place n.
    for (qsizetype n = 0; n < rows.size();) {
        const Row &row = rows.at(n);
        if (row.path != path) {
            ++n;
            continue;
        }
        if (updateValue(row.path, *row.spec, row.value, row.field, wait) == UpdateResult::Busy)
            return;
        // row refers into the list and must not be used after this; path is still read, so callers
        // must not pass a reference to a kept row's own path.
        rows.removeAt(n);
        if (!holds(path))
            qCInfo(platform::lcStore).noquote()
                << QStringLiteral("stored the changes kept for %1").arg(path);
    }
}

} // namespace store
