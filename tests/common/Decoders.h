#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <optional>

// Decoders independent of the writer under test: giflib, OpenJPEG's file stream, libtiff, Qt.
// Each gives the first picture of the file as a QImage (null when it cannot be read).
namespace decoders {

QImage withQt(const QString &path);
QImage withGiflib(const QString &path);
QImage withOpenJpeg(const QString &path);
QImage withLibtiff(const QString &path);

// Readers in programs of their own: PIL (Debian's python3 with python3-pil) and libjpeg-turbo's
// djpeg. What a program printed and how it ended.
struct Run
{
    bool started = false;
    int exitCode = -1;
    QByteArray out, err;
};
Run runProgram(const QString &program, const QStringList &arguments);
// The python3 that has PIL; empty when there is none.
QString pythonWithPil();
// The resolution in dots per inch PIL reads from the file; nothing when it finds none.
std::optional<QSizeF> densityWithPil(const QString &path);
// The file's first picture as PIL decodes it, as RGBA (null when PIL cannot read it).
QImage withPil(const QString &path);
// `djpeg -strict` of the file: ends with a non-zero code on any warning of damaged data. The
// picture it decoded (opaque) lands in decoded when it gives one.
Run djpegStrict(const QString &path, QImage *decoded);

// Writes a TIFF file with one page a size (libtiff), each page filled with grey.
bool writeTiffPages(const QString &path, const QList<QSize> &pages);
// Writes a GIF file of the logical size with the given number of frames (giflib).
bool writeGifFrames(const QString &path, QSize size, int frames);

} // namespace decoders
