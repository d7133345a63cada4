#pragma once

#include <QImage>
#include <QSizeF>

// A picture: pixels plus its size in points. The pixel counts of a canvas are the point size
// truncated toward zero; the point size keeps its fractions (a 100.7 x 50.2 canvas has 100 x 50
// pixels). Pixels are premultiplied ARGB so that Qt composes source-over exactly.
// The model's geometry has its origin at the bottom left; only the drawing layer (PictureDrawing)
// flips to Qt's top-left rows.
struct Picture
{
    QImage image;
    QSizeF size;

    bool isNull() const { return image.isNull(); }

    // A transparent canvas of the given point size; null when the size truncates to nothing or
    // is too large to allocate.
    static Picture canvas(QSizeF points);
    // Wraps pixels whose point size equals their pixel size.
    static Picture fromImage(const QImage &image);
};
