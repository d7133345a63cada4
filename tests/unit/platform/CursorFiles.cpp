/*
 * Makes Xcursor files either by letting libXcursor save real square pictures or by laying out
 * header, table and chunks by hand, so that a declared size need not match the pixels that follow;
 * both ways answer false when a step fails.
 */
#include "CursorFiles.h"

#include <QDataStream>
#include <QFile>

#include <X11/Xcursor/Xcursor.h>
#include <memory>

namespace testsupport {

bool writeCursorFile(const QString &path, const QList<CursorFrame> &frames)
{
    struct Destroy
    {
        void operator()(XcursorImages *images) const { XcursorImagesDestroy(images); }
    };
    const std::unique_ptr<XcursorImages, Destroy> images(XcursorImagesCreate(int(frames.size())));
    if (!images)
        return false;
    for (const CursorFrame &frame : frames) {
        XcursorImage *image = XcursorImageCreate(frame.size, frame.size);
        if (!image)
            return false;
        image->size = XcursorDim(frame.size);
        image->xhot = XcursorDim(frame.hotSpot.x());
        image->yhot = XcursorDim(frame.hotSpot.y());
        for (int i = 0; i < frame.size * frame.size; ++i)
            image->pixels[i] = frame.argb;
        // From here the set owns the image, so the deleter frees it on an early return too; nimage
        // starts at 0 and ends at frames.size(), the capacity asked for above.
        images->images[images->nimage++] = image;
    }
    return XcursorFilenameSaveImages(QFile::encodeName(path).constData(), images.get());
}

bool writeClaimingCursorFile(const QString &path, const QList<ClaimedImage> &images, qint64 length)
{
    // File header: magic "Xcur", header length 16, version 1.0, entries; then 12 bytes an entry.
    constexpr quint32 fileHeaderBytes = 16;
    constexpr quint32 imageHeaderBytes = 36;
    constexpr quint32 imageType = 0xfffd0002;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(0x72756358) << fileHeaderBytes << quint32(0x10000) << quint32(images.size());
    quint32 position = fileHeaderBytes + 12 * quint32(images.size());
    for (const ClaimedImage &image : images) {
        out << imageType << image.nominalSize << position;
        // Must grow by just what the second loop writes, or later table entries point astray: the
        // first of two chunks starts at 16 + 12 * 2 = 40, and if it holds 24 x 24 pixels the next
        // starts at 40 + 36 + 2304 = 2380.
        position += imageHeaderBytes + (image.withPixels ? image.width * image.height * 4 : 0);
    }
    for (const ClaimedImage &image : images) {
        out << imageHeaderBytes << imageType << image.nominalSize << quint32(1) << image.width
            << image.height << quint32(1) << quint32(1) << quint32(0);
        for (quint32 i = 0; image.withPixels && i < image.width * image.height; ++i)
            out << quint32(0xff0000ff);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return length <= bytes.size() || file.resize(length);
}

} // namespace testsupport
