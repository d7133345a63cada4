// The controller's image writer and picture file readers.
#include "AppDelegate.h"

#include "toolkit/ImageReader.h"
#include "toolkit/ImageWriter.h"
#include "toolkit/Resize.h"

// Passes picture reading, measuring and writing on to the toolkit without touching controller
// state. One export writes a picture already in memory, the other goes from file to resized
// picture to file. Both return the writer's result unchanged once they reach it.
platform::WriteResult AppDelegate::exportImages1(const Picture &picture, const QString &path,
                                                 qint64 code, QSizeF, double quality,
                                                 const platform::PlaceFile &place)
{
    // The picture is written at its own pixel size; the size argument has no effect.
    return toolkit::writeImageFile(picture, path, code, quality, place);
}

platform::WriteResult AppDelegate::exportImages(const QString &sourcePath,
                                                const QString &targetPath, qint64 code, QSizeF size,
                                                double quality)
{
    // Not const because resizeToSize also sets the new point size on its argument; only this local
    // copy is affected.
    Picture source = toolkit::pictureOfFile(sourcePath);
    const Picture resized = toolkit::resizeToSize(source, size);
    // Stops before the writer, so a null result leaves targetPath untouched.
    if (resized.isNull())
        return platform::WriteResult::failed(platform::WriteFailure::EncoderFailed,
                                             QStringLiteral("no picture to resize"));
    return toolkit::writeImageFile(resized, targetPath, code, quality);
}

QSizeF AppDelegate::getImageSize(const QString &path)
{
    return toolkit::imageFileSize(path);
}

QSizeF AppDelegate::getimageSize(const QString &path)
{
    return toolkit::imageFileSize(path);
}

Picture AppDelegate::getImage(const QString &path)
{
    return toolkit::pictureOfFile(path);
}

QSizeF AppDelegate::getSizeFromImage(const Picture &picture)
{
    // Counts pixels, not points: after a resize call the argument's point size changes while this
    // value stays the same.
    return QSizeF(picture.image.size());
}

QSizeF AppDelegate::getImageResolutions(const QString &path)
{
    return toolkit::imageResolution(path);
}
