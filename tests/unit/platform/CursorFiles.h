#pragma once

#include <QList>
#include <QPoint>
#include <QString>

// Xcursor files made by the tests, so a cursor's picture and hot spot are known.
namespace testsupport {

struct CursorFrame
{
    int size; // nominal size, and width and height of the square picture
    QPoint hotSpot;
    quint32 argb; // every pixel, premultiplied ARGB as Xcursor stores it
};

bool writeCursorFile(const QString &path, const QList<CursorFrame> &frames);

// One image chunk as a file's header describes it, written byte by byte after the Xcursor
// file format, so a chunk may claim any picture size.
struct ClaimedImage
{
    quint32 nominalSize;
    quint32 width;
    quint32 height;
    bool withPixels; // the pixels follow (opaque blue, hot spot 1, 1); else only the header
};

// An Xcursor file of these chunks, in this order in its table; then made length bytes long
// (a sparse tail) when that is more than was written.
bool writeClaimingCursorFile(const QString &path, const QList<ClaimedImage> &images,
                             qint64 length = 0);

} // namespace testsupport
