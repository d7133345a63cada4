#pragma once

#include "platform/FileWriting.h"
#include "toolkit/Picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// The image writer: a picture as a file in one of six formats.
namespace toolkit {

// The format codes of the whole application.
enum class ImageFormat { Bmp = 1, Gif = 2, Jpeg = 3, Jpeg2000 = 4, Png = 5, Tiff = 6 };

// The format of a code; nothing outside 1..6.
std::optional<ImageFormat> formatForCode(qint64 code);
// "bmp", "gif", "jpg", "jp2", "png", "tif".
QString extensionForFormat(ImageFormat format);

// The JPEG quality for a factor: factor x 100, rounded (0.95 gives 95), within 0..100.
int jpegQuality(double factor);

// The encoded file. The factor (0..1, 1 the best) counts for JPEG and JPEG 2000 only. BMP and
// JPEG drop transparency; GIF keeps one transparent colour; JPEG 2000, PNG and TIFF keep alpha.
// Empty when the picture cannot be encoded, with the reason in error when one is given, and
// logged when none is.
QByteArray encodeImage(const QImage &image, ImageFormat format, double factor,
                       QString *error = nullptr);

// Writes the picture at its own pixel size to the path, replacing any file there in one step
// (the old file stays whole until the new one is complete). Why it was not written, for a code
// outside 1..6, a picture larger than the format holds or that cannot be encoded, or a file
// that cannot be written (the disk full, no permission, ...), is logged once and returned.
// With place the finished file takes the name place gives it instead (see writeWholeFile).
platform::WriteResult writeImageFile(const Picture &picture, const QString &path, qint64 code,
                                     double factor, const platform::PlaceFile &place = {});

} // namespace toolkit
