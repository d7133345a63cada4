#pragma once

#include "toolkit/Picture.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>

// Reading picture files: every bitmap a file holds (each page of a TIFF file, each frame of a
// GIF file at the file's own size, the one picture of the other formats, JPEG 2000 included).
namespace toolkit {

// The pixel size of each bitmap, read from the headers; empty for a missing file or one that
// holds no picture.
QList<QSize> bitmapSizes(const QString &path);
// Every bitmap, decoded.
QList<QImage> readBitmaps(const QString &path);
// The largest width and the largest height, found separately (they may come from different
// bitmaps); 0 x 0 for none.
QSize largestSize(const QList<QSize> &sizes);

// The file's largest width and height as a size in points, one point a pixel; 0 x 0 when the
// file is missing or holds no picture.
QSizeF imageFileSize(const QString &path);
// The file's picture: the point size is the largest width and height, the pixels are those of
// the largest bitmap. Null for a file that holds no picture.
Picture pictureOfFile(const QString &path);

// The horizontal and vertical resolution in dots per inch: the file's own, when it has one;
// otherwise 72 scaled by the largest bitmap against the first (36 for a name ending in "@2x",
// 24 for "@3x", either case). 0 x 0 when the file holds no picture.
QSizeF imageResolution(const QString &path);

} // namespace toolkit
