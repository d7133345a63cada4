#pragma once

#include <QByteArray>
#include <QSizeF>
#include <optional>

// The resolution a picture file states in its own headers: PNG's pHYs chunk, JPEG's JFIF
// density or its EXIF resolution, TIFF's resolution tags and BMP's pixels per metre.
namespace toolkit {

// The horizontal and vertical resolution in dots per inch that the file's data states; nothing
// when it states none (no such field, a unit that gives only the aspect ratio, a zero value) or
// the data is of another kind or cut short. A density stated per metre or per centimetre that
// lies within one dot per metre of a whole number of dots per inch is that number: writers store
// a whole dots-per-inch value rounded or cut to their unit (300 dpi becomes 11811 per metre, 96
// dpi 3779 or 3780).
std::optional<QSizeF> statedDensity(const QByteArray &data);

} // namespace toolkit
