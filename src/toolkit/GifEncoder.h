#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace toolkit {

// The largest side a GIF holds: its sizes are 16-bit.
inline constexpr int gifMaxSide = 65535;

// A GIF89a file of the picture: the colours reduced to a palette of at most 256 by
// libimagequant (chosen from an even sample of a large picture's pixels), every pixel mapped
// with full dithering; pixels less than half opaque become the one transparent
// colour, the others opaque. Empty on failure (a side beyond 65535 pixels included), with the
// reason in why when one is given.
QByteArray encodeGif(const QImage &image, QString *why = nullptr);

} // namespace toolkit
