#pragma once

#include <QByteArray>
#include <QImage>

namespace toolkit {

// The quality from which colour is kept at full resolution (4:4:4): below it chroma is halved
// both ways (4:2:0), which coloured interface edges show as a smear.
constexpr int kFullChromaQuality = 90;

// The largest side libjpeg encodes.
extern const int jpegMaxSide;

// A baseline JFIF file of the picture at the quality (0..100, the usual libjpeg scale with
// baseline tables), transparency dropped, with the picture's resolution. Empty on failure.
QByteArray encodeJpeg(const QImage &image, int quality);

} // namespace toolkit
