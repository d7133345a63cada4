#pragma once

#include "capture/CursorComposition.h"
#include "platform/CursorPicture.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The cursor table behind the cursor pop-up, and the titles of the glow and corner pop-ups.
// A cursor entry is the record {"name": QString, "image": Picture, "hotspot": QPointF}; the
// first entry ("As it is", the cursor shown at capture time) has neither picture nor hot spot.
namespace capture {

inline constexpr int kBuiltInCursorCount = 15;
inline constexpr int kFolderCursorCount = 23;
inline constexpr int kGlowCount = 16;
inline constexpr int kCornerCount = 5;

// "As it is", then the titles of the 14 standard cursors, in table order.
const QStringList &builtInCursorNames();
// The titles of the 23 cursors of the system cursors folder, in table order ("Cell" ...).
const QStringList &folderCursorNames();

// Records for a cursor picture of the platform (one point a pixel, its own hot spot); a
// cursor that could not be read keeps its place with no picture.
QVariantMap cursorRecord(const QString &name, const platform::CursorPicture &cursor);
// The 15 built-in records from the 14 standard cursors (catalogue order).
QList<QVariantMap> builtInCursorRecords(const QList<platform::CursorPicture> &standard);
// The 23 folder records from the 23 folder cursors (catalogue order).
QList<QVariantMap> folderCursorRecords(const QList<platform::CursorPicture> &folder);
// A record's picture and hot spot; null for the first entry or a cursor without picture.
CursorSprite spriteOfRecord(const QVariantMap &record);
// The platform's cursor picture as a sprite.
CursorSprite spriteOf(const platform::CursorPicture &cursor);

// Localization keys of the glow pop-up ("glowShape0" ...) and the corner pop-up
// ("mainStartPopup0" ...).
QStringList glowTitleKeys();
QStringList cornerTitleKeys();

} // namespace capture
