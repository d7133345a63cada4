#pragma once

#include <QImage>
#include <QString>

// Decoders independent of the writer under test: giflib, OpenJPEG's file stream, libtiff, Qt.
// Each gives the first picture of the file as a QImage (null when it cannot be read).
namespace decoders {

QImage withQt(const QString &path);
QImage withGiflib(const QString &path);
QImage withOpenJpeg(const QString &path);
QImage withLibtiff(const QString &path);

// Writes a TIFF file with one page a size (libtiff), each page filled with grey.
bool writeTiffPages(const QString &path, const QList<QSize> &pages);
// Writes a GIF file of the logical size with the given number of frames (giflib).
bool writeGifFrames(const QString &path, QSize size, int frames);

} // namespace decoders
