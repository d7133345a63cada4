#pragma once

// Internal to the platform layer: reads an Xcursor file within bounds before Xcursor decodes it.
// Xcursor allocates and fills whatever picture size a file's image header claims (up to 32767
// pixels a side, 4 GiB), so a damaged or hostile file in the user's theme could hold the main
// thread for seconds and gigabytes; these checks come first.

#include "platform/CursorPicture.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::cursorfile {

// Real cursors are a few dozen pixels a side; the largest sizes themes ship are 256. Four times
// that leaves room for any theme and keeps one picture within 4 MiB.
inline constexpr quint32 maxSide = 1024;
// The largest real files, animated ones with many frames of several sizes, are a few MB
// (Adwaita's watch is 4 MB).
inline constexpr qint64 maxFileBytes = 8 * 1024 * 1024;

// The header of one image chunk of an Xcursor file.
struct ImageHeader
{
    quint32 nominalSize = 0;
    quint32 width = 0;
    quint32 height = 0;
};

// The image Xcursor loads from the file's bytes at a nominal size: the first table entry of the
// image size nearest to it. Nothing when the bytes are no Xcursor file or the entry's chunk
// header lies outside them.
std::optional<ImageHeader> chosenImage(const QByteArray &bytes, int size);

// Reads the file whole (at most maxFileBytes), checks the image Xcursor would pick and decodes
// that from the bytes read; a null picture, with one log line naming the file, for a file or a
// picture beyond the bounds, and a null picture for a file that is no cursor.
CursorPicture readBounded(const QString &path, int size);

} // namespace platform::cursorfile
