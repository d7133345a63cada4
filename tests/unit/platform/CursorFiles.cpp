/*
 * Builds an Xcursor file with one solid-coloured square picture per frame, all held in one Xcursor
 * list that is freed on every way out.
 */
#include "CursorFiles.h"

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
        // nimage starts at 0 and grows as pictures are attached, so an early return frees just the
        // ones already in the list.
        images->images[images->nimage++] = image;
    }
    return XcursorFilenameSaveImages(QFile::encodeName(path).constData(), images.get());
}

} // namespace testsupport
