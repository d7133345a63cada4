#pragma once

#include <QList>
#include <QString>
#include <optional>

// Colour arrays stored as keyed archives (binary property lists in the keyed-archiver layout).
namespace platform {

// A calibrated RGB colour with alpha, components 0..1.
struct ArchivedColor
{
    double red = 0, green = 0, blue = 0, alpha = 1;
    friend bool operator==(const ArchivedColor &, const ArchivedColor &) = default;
};

// Writes the colours as a keyed archive, whole and atomically. False when not written.
bool writeColorArchive(const QString &path, const QList<ArchivedColor> &colors);
// Reads a colour archive; nothing when missing, damaged, hostile or over 1 MiB.
std::optional<QList<ArchivedColor>> readColorArchive(const QString &path);

} // namespace platform
