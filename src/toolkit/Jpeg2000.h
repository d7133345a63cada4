#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

// JPEG 2000 files (JP2 boxes around a codestream) through OpenJPEG.
namespace toolkit {

// The compression ratio against the raw pixels for a quality factor below 1: 16 / q (q held
// at 0.01 or more), rising steadily as the factor falls: 0.95 gives about 16.8:1, 0.5 gives
// 32:1, 0.05 gives 320:1. The lossy code is the lossless (reversible 5/3 wavelet) code cut to
// that budget, so a lower factor never gives a larger file, and a picture that needs less than
// the budget losslessly is written losslessly. A factor of 1 (or more) is always lossless.
double jpeg2000Ratio(double quality);

// A JP2 file of the picture: RGB, plus alpha when any pixel is not opaque. Empty on failure.
QByteArray encodeJpeg2000(const QImage &image, double quality);

// True when the bytes start a JP2 file or a bare codestream.
bool isJpeg2000(const QByteArray &head);
// The pixel size from the header alone; nothing when it cannot be read.
std::optional<QSize> jpeg2000Size(const QByteArray &data);
// The decoded picture (premultiplied ARGB); null when it cannot be decoded or is too large.
QImage decodeJpeg2000(const QByteArray &data);

} // namespace toolkit
