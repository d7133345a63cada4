#pragma once

#include <QImage>
#include <QSize>

// Bounds for the pixels a picture may hold. A size beyond them (a typed number too large, a
// scale that overflows) gives a null picture and one log line instead of an allocation that
// fails or swamps the machine.
namespace toolkit {

// Longest side in pixels: a 4x enlargement of a wide multi-screen desktop still fits.
inline constexpr int kMaxPictureSide = 1 << 17;
// Largest pixel buffer in bytes (4 bytes a pixel).
inline constexpr qint64 kMaxPictureBytes = qint64(2) << 30;

// The bytes of a premultiplied ARGB picture of these pixels (4 a pixel), without overflow.
qint64 pixelBytes(QSize pixels);
// True when a premultiplied ARGB picture of these pixels stays within the bounds.
bool pixelsWithinLimits(QSize pixels);
// Premultiplied ARGB pixels of that size, uninitialised; null with a log line naming the size
// when it is empty, beyond the bounds, or the allocation fails.
QImage allocatePixels(QSize pixels);

} // namespace toolkit
