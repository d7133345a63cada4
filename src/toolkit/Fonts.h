#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace toolkit {

// A font of the height made from a font file, registered with the application's font database
// (once a file); nothing when the file is missing or holds no font. It draws with the file's own
// face: its family with the style name (which carries the width), weight and slant the file
// declares. The height is in points of the pictures it draws into, which hold one pixel a point,
// so it becomes the pixel size.
std::optional<QFont> fontFromFile(const QString &path, double height);

// Whether the font system can draw a family of that name: an installed or registered family, a
// substitute of one, or a name the font configuration resolves (an alias such as "Sans Serif",
// a stand-in such as "Helvetica"). A name it knows nothing of is refused, though a fallback face
// would draw it.
bool fontFamilyResolves(const QString &family);

} // namespace toolkit
