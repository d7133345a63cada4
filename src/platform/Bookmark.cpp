/*
 * Packs an existing path into a short self-describing byte value and reads it back. Both
 * directions apply the same limits on length and NUL bytes, and the reader also checks the magic,
 * the version and the encoding before it looks at the disk.
 */
#include "platform/Bookmark.h"

#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace platform {

namespace {

// Layout: the magic, one version byte, then the absolute path in UTF-8 (no terminator).
constexpr char magic[] = {'P', 'S', 'B', 'M'};
constexpr qsizetype magicSize = sizeof(magic);
constexpr char currentVersion = 1;
constexpr qsizetype headerSize = magicSize + 1;
// Far above any real path (PATH_MAX is 4096), far below anything that could hurt.
constexpr qsizetype maxPathBytes = 64 * 1024;

} // namespace

QByteArray bookmarkForPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    // A relative path is resolved against the current working directory here, because the reader
    // accepts absolute paths only. Symbolic links stay as written.
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    const QByteArray bytes = QDir::cleanPath(info.absoluteFilePath()).toUtf8();
    if (bytes.size() > maxPathBytes || bytes.contains('\0'))
        return {};
    QByteArray bookmark;
    bookmark.reserve(headerSize + bytes.size());
    bookmark.append(magic, magicSize).append(currentVersion).append(bytes);
    return bookmark;
}

std::optional<QString> pathForBookmark(const QByteArray &bookmark)
{
    // The smallest accepted value is 4 + 1 + 1 = 6 bytes, so the version byte at index 4 can be
    // read below.
    if (bookmark.size() <= headerSize || !bookmark.startsWith(QByteArrayView(magic, magicSize)))
        return std::nullopt;
    if (bookmark.at(magicSize) != currentVersion) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("bookmark of unknown version %1").arg(int(bookmark.at(magicSize)));
        return std::nullopt;
    }
    const QByteArrayView bytes = QByteArrayView(bookmark).sliced(headerSize);
    if (bytes.size() > maxPathBytes || bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString path = decoder(bytes);
    // Malformed UTF-8 decodes to replacement characters instead of failing, so the error state has
    // to be asked for after the conversion.
    if (decoder.hasError() || !QDir::isAbsolutePath(path))
        return std::nullopt;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

} // namespace platform
