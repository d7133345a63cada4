#pragma once

#include "platform/CursorPicture.h"

#include <QList>
#include <QString>
#include <QStringList>

// Cursor pictures from Xcursor themes: the standard cursors of the cursor catalogue, the theme's
// cursors folder (our system cursors folder) and the folder cursors read from such a folder.
namespace platform {

// Cursors are read at this nominal size (Xcursor picks the nearest size a file holds).
inline constexpr int nominalCursorSize = 24;

// The folders Xcursor themes are searched in: XCURSOR_PATH, else Xcursor's default list, with
// "~" expanded.
QStringList cursorSearchPath();
// The current Xcursor theme: XCURSOR_THEME, else the display's Xcursor.theme resource, else
// "default" (the theme Xcursor uses unconfigured) when it leads to cursors, else "Adwaita".
QString cursorThemeName();
// The "cursors" folder of a theme, following the Inherits lines of its index.theme when the
// theme has no cursors of its own (as "default" usually has none); empty when none is found.
QString themeCursorsFolder(const QString &theme,
                           const QStringList &searchPath = cursorSearchPath());
// The system cursors folder: the cursors folder of the current theme, else of "Adwaita".
QString systemCursorsFolder();

// Reads one Xcursor file at the nominal size; a null picture when it cannot be read.
CursorPicture readCursorFile(const QString &path, int size = nominalCursorSize);
// A cursor of a theme by its file name ("default", "text", ...), searched through the theme's
// Inherits chain, then in "Adwaita".
CursorPicture themeCursor(const QString &name, const QString &theme = cursorThemeName(),
                          const QStringList &searchPath = cursorSearchPath());

// The 14 standard cursors of the cursor catalogue, in catalogue order.
enum class StandardCursor {
    Arrow,
    IBeam,
    Crosshair,
    ClosedHand,
    OpenHand,
    PointingHand,
    ResizeLeft,
    ResizeRight,
    ResizeLeftRight,
    ResizeUp,
    ResizeDown,
    ResizeUpDown,
    DisappearingItem,
    IBeamVerticalLayout,
};
inline constexpr int standardCursorCount = 14;

// The theme file names of a standard cursor, the freedesktop name first, then older names that
// themes use for the same cursor.
QStringList standardCursorFileNames(StandardCursor cursor);
CursorPicture standardCursor(StandardCursor cursor, const QString &theme = cursorThemeName());
// All 14 in catalogue order; a cursor the theme lacks is a null picture at its position.
QList<CursorPicture> standardCursors(const QString &theme = cursorThemeName());

// The 23 sub-folder names of the system cursors folder, in catalogue order ("cell" ...
// "zoomout").
const QStringList &folderCursorNames();
// The Xcursor file names that stand for a sub-folder name in a cursors folder, preferred first;
// empty for a name that is not one of the 23.
QStringList folderCursorFileNames(const QString &subfolder);
// The cursor of one sub-folder name read from a cursors folder; a null picture when the name is
// not one of the 23 or no file of it can be read.
CursorPicture folderCursor(const QString &folder, const QString &subfolder);
// All 23 in catalogue order; always 23 entries, a null picture where a file cannot be read.
QList<CursorPicture> folderCursors(const QString &folder);

} // namespace platform
