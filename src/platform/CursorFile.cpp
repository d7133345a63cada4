/*
 * Loads one picture from an Xcursor file, checking the sizes the file claims before Xcursor acts
 * on them. The file is read once into a byte array capped at maxFileBytes. chosenImage walks its
 * table of contents to predict which image Xcursor will load, and readBounded refuses that image
 * when a side is over maxSide. Xcursor then decodes through MemoryFile's callbacks over the same
 * bytes, so the prediction has to follow Xcursor's own selection rules.
 */
#include "platform/CursorFile.h"

#include "platform/CursorImage.h"
#include "platform/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>

#include <X11/Xcursor/Xcursor.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::cursorfile {

namespace {

// Xcursor stores every number as a 32-bit little-endian value.
std::optional<quint32> numberAt(const QByteArray &bytes, qint64 offset)
{
    // The offset is 64-bit, so sums of 32-bit values from the file cannot wrap past this check. In
    // 16 bytes, offset 12 is the last that can be read.
    if (offset < 0 || offset + 4 > bytes.size())
        return std::nullopt;
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Xcursor keeps a later entry only when it is strictly nearer, so the first of equals wins.
quint32 distance(quint32 a, quint32 b)
{
    // Subtracts the smaller from the larger, as an unsigned difference below zero would wrap to a
    // huge distance.
    return a > b ? a - b : b - a;
}

// Xcursor's reader over the bytes already read, so the file is opened once.
struct MemoryFile
{
    // A reference, not a copy: the byte array has to outlive the reader.
    const QByteArray &bytes;
    qint64 position = 0;

    // Hands out at most what is left, so a read at the end gives a short count or 0. The
    // subtraction stays at or above zero because seek keeps the position within the bytes.
    static int read(XcursorFile *file, unsigned char *buffer, int length)
    {
        auto *self = static_cast<MemoryFile *>(file->closure);
        const qint64 count = std::clamp<qint64>(self->bytes.size() - self->position, 0, length);
        std::memcpy(buffer, self->bytes.constData() + self->position, size_t(count));
        self->position += count;
        return int(count);
    }
    static int write(XcursorFile *, unsigned char *, int) { return 0; }
    // The end itself is a valid target; anything beyond it, or before the start, fails and leaves
    // the position where it was.
    static int seek(XcursorFile *file, long offset, int whence)
    {
        auto *self = static_cast<MemoryFile *>(file->closure);
        const qint64 base = whence == SEEK_SET ? 0
            : whence == SEEK_CUR               ? self->position
                                               : self->bytes.size();
        const qint64 target = base + offset;
        if (target < 0 || target > self->bytes.size())
            return EOF;
        self->position = target;
        return 0;
    }
};

struct XcursorImageFree
{
    void operator()(XcursorImage *image) const { XcursorImageDestroy(image); }
};

void refuse(const QString &path, const QString &why)
{
    // Both texts go in with one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    qCWarning(lcPlatform).noquote() << QStringLiteral("cursor file %1 not read: %2").arg(path, why);
}

} // namespace

std::optional<ImageHeader> chosenImage(const QByteArray &bytes, int size)
{
    const std::optional<quint32> magic = numberAt(bytes, 0);
    const std::optional<quint32> headerBytes = numberAt(bytes, 4);
    const std::optional<quint32> entries = numberAt(bytes, 12);
    if (!magic || *magic != XCURSOR_MAGIC || !headerBytes || *headerBytes < XCURSOR_FILE_HEADER_LEN
        || !entries)
        return std::nullopt;
    // A negative size counts as 0, which makes the smallest image the nearest.
    const quint32 wanted = quint32(std::max(size, 0));
    const auto entryAt = [&](quint32 n) {
        // Widened before multiplying, so a huge n cannot wrap round to an offset inside the bytes.
        // With a 16-byte header, entry 2 starts at 16 + 2 * 12 = 40.
        const qint64 entry = qint64(*headerBytes) + qint64(n) * XCURSOR_FILE_TOC_LEN;
        return std::array {numberAt(bytes, entry), numberAt(bytes, entry + 4),
                           numberAt(bytes, entry + 8)};
    };
    // The nearest nominal size so far. For a wanted 24 and entries of 32, 16 and 48, the 32 is
    // taken first, 16 is equally far (8) and 48 farther (24), so 32 stays.
    std::optional<quint32> best;
    // The count is the file's claim, but the loop ends at the first entry outside the bytes, so
    // the length of the data bounds the work.
    for (quint32 n = 0; n < *entries; ++n) {
        const auto [type, subtype, position] = entryAt(n);
        if (!type || !subtype || !position)
            return std::nullopt;
        // As Xcursor: a size of 0 is taken only until any other comes.
        if (*type == XCURSOR_IMAGE_TYPE
            && (!best || *best == 0 || distance(*subtype, wanted) < distance(*best, wanted)))
            best = subtype;
    }
    std::optional<quint32> bestPosition;
    // The first pass read every entry successfully, so the values can be dereferenced here without
    // a check.
    for (quint32 n = 0; best && !bestPosition && n < *entries; ++n) {
        const auto [type, subtype, position] = entryAt(n);
        if (*type == XCURSOR_IMAGE_TYPE && *subtype == *best)
            bestPosition = position;
    }
    if (!bestPosition)
        return std::nullopt;
    // The chunk header (length, type, subtype, version), then width and height.
    const std::optional<quint32> width = numberAt(bytes, qint64(*bestPosition) + 16);
    const std::optional<quint32> height = numberAt(bytes, qint64(*bestPosition) + 20);
    if (!width || !height)
        return std::nullopt;
    return ImageHeader {*best, *width, *height};
}

CursorPicture readBounded(const QString &path, int size)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // The size first: a sparse file of gigabytes is refused without reading it.
    if (info.size() > maxFileBytes) {
        refuse(path, QStringLiteral("%1 bytes, more than any cursor file holds").arg(info.size()));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Asks for one byte over the limit, so that a file grown since the size check shows up as too
    // large instead of being cut off unnoticed.
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (bytes.size() > maxFileBytes) {
        refuse(path, QStringLiteral("more than %1 bytes").arg(maxFileBytes));
        return {};
    }
    // The size passed here and to XcursorXcFileLoadImage must be the same, or the image checked
    // would not be the one decoded.
    const std::optional<ImageHeader> image = chosenImage(bytes, size);
    if (!image)
        return {};
    if (image->width > maxSide || image->height > maxSide) {
        refuse(path,
               QStringLiteral("its picture claims %1 x %2 pixels")
                   .arg(image->width)
                   .arg(image->height));
        return {};
    }
    MemoryFile memory {bytes};
    XcursorFile reader {&memory, &MemoryFile::read, &MemoryFile::write, &MemoryFile::seek};
    const std::unique_ptr<XcursorImage, XcursorImageFree> decoded(
        XcursorXcFileLoadImage(&reader, size));
    if (!decoded)
        return {};
    // pictureFrom copies the pixels into its own image, so the decoded one can be freed on return.
    return cursorimage::pictureFrom(decoded->pixels, int(decoded->width), int(decoded->height),
                                    int(decoded->xhot), int(decoded->yhot));
}

} // namespace platform::cursorfile
