#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace toolkit {

// A font of the height made from a font file, registered with the application's font database
// (once a file); nothing when the file is missing or holds no font. The height is in points of
// the pictures it draws into, which hold one pixel a point, so it becomes the pixel size.
std::optional<QFont> fontFromFile(const QString &path, double height);

} // namespace toolkit
