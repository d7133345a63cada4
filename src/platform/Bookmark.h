#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Folder bookmarks: an opaque, versioned byte value that records a folder. No sandbox here, so
// starting access does nothing; the value still round-trips through the stored records.
namespace platform {

// The bookmark of a folder (or file) path; empty for an empty path or one that names nothing.
QByteArray bookmarkForPath(const QString &path);
// The path a bookmark records, while it still exists; nothing for foreign or damaged data.
std::optional<QString> pathForBookmark(const QByteArray &bookmark);
// Nothing to do on this platform; kept so callers read like the flows they implement.
inline bool startAccessing(const QString &)
{
    return true;
}

} // namespace platform
