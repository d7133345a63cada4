#pragma once

// Internal to the platform layer: turns the cursor pixels X gives (premultiplied ARGB, one
// 32-bit value a pixel, whatever integer type holds it) into a CursorPicture.

#include "platform/CursorPicture.h"

#include <algorithm>

namespace platform::cursorimage {

// Pixels whose colour exceeds their alpha are not premultiplied; clamp them so Qt's blending
// stays within range.
inline QRgb premultipliedPixel(quint32 argb)
{
    const uint alpha = argb >> 24;
    const uint red = std::min<uint>((argb >> 16) & 0xff, alpha);
    const uint green = std::min<uint>((argb >> 8) & 0xff, alpha);
    const uint blue = std::min<uint>(argb & 0xff, alpha);
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// Copies one pixel at a time: XFixes hands out unsigned long (64 bits here), Xcursor 32-bit
// values. The hot spot is kept inside the picture.
template<typename Pixel>
CursorPicture pictureFrom(const Pixel *pixels, int width, int height, int hotX, int hotY)
{
    if (!pixels || width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = premultipliedPixel(quint32(pixels[qsizetype(y) * width + x] & 0xffffffffu));
    }
    return {image, QPoint(std::clamp(hotX, 0, width - 1), std::clamp(hotY, 0, height - 1))};
}

} // namespace platform::cursorimage
