#pragma once

#include <QByteArray>
#include <QImage>

namespace toolkit {

// A PNG file of the picture, lossless: 8-bit RGB when withAlpha is false (alpha is dropped),
// 8-bit RGBA (not premultiplied) when true, with the picture's resolution when it has one.
// Bands of rows are filtered and deflated on several cores and joined into one zlib stream, so
// the file is the same whatever the number of cores. Empty on failure.
QByteArray encodePng(const QImage &image, bool withAlpha);

} // namespace toolkit
