/*
 * Finds Xcursor themes on disk and turns their files into pictures. There are two routes. Standard
 * cursors are looked up by file name through a theme, the themes it inherits and then the fallback
 * theme, while folder cursors are read straight from one given folder with no inheritance. Both
 * try a list of alternative names in order and end in readCursorFile, which applies the size
 * limits. Nothing found is cached, so each lookup goes to the disk again, and failure is reported
 * as a null picture or an empty string.
 */
#include "platform/CursorTheme.h"

#include "platform/CursorFile.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "platform/XConnection.h"

namespace platform {

namespace {

// Used when no configured theme leads to cursors, and as the second place themeCursor looks.
constexpr auto fallbackTheme = "Adwaita";
// Inherits chains are short; this bounds a hostile or looping one.
constexpr int maxInheritance = 16;
// Only this much of an index.theme is read; an Inherits line further in is not seen.
constexpr qint64 maxIndexThemeBytes = 64 * 1024;

// Theme and cursor names are joined into file paths, so each must be a single path component:
// "Adwaita" passes, while "", ".." and "a/b" do not.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// The themes an index.theme names on its Inherits line, in order.
QStringList inheritedThemes(const QString &indexTheme)
{
    QFile file(indexTheme);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(maxIndexThemeBytes);
    QStringList result;
    // Set by each group heading, so that an Inherits key in another group of the file is ignored.
    bool inIconTheme = false;
    for (const QByteArray &rawLine : bytes.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inIconTheme = line == "[Icon Theme]";
            continue;
        }
        if (!inIconTheme || !line.startsWith("Inherits"))
            continue;
        const qsizetype equals = line.indexOf('=');
        // The prefix test above also lets longer keys such as "InheritsFrom" through; this
        // compares the whole key, allowing spaces before the equals sign.
        if (equals < 0 || line.left(equals).trimmed() != "Inherits")
            continue;
        const QString value = QString::fromUtf8(line.mid(equals + 1));
        // Both separators are accepted. "Adwaita, hicolor;" gives "Adwaita" and "hicolor"; the
        // empty part after the semicolon is dropped by isPlainName.
        for (const QString &part : value.split(QRegularExpression(QStringLiteral("[,;]")))) {
            const QString theme = part.trimmed();
            if (isPlainName(theme))
                result.append(theme);
        }
        // The first Inherits line settles it, even when no usable name came out of it.
        break;
    }
    return result;
}

// Finds relative ("cursors" or "cursors/<name>") in a theme, then in the themes it inherits,
// the way Xcursor searches: every folder of the path for the theme itself first, then the
// Inherits line of the first index.theme found.
QString findInTheme(const QString &theme, const QString &relative, const QStringList &searchPath,
                    QSet<QString> &visited, int depth)
{
    // The set is shared by the whole search, so themes that inherit each other end here and a
    // theme reached by two routes is searched once. The starting theme has depth 0.
    if (depth > maxInheritance || !isPlainName(theme) || visited.contains(theme))
        return {};
    visited.insert(theme);
    for (const QString &folder : searchPath) {
        const QFileInfo candidate(folder + QLatin1Char('/') + theme + QLatin1Char('/') + relative);
        // The folder itself is wanted only for the plain "cursors" request; any other request
        // names a cursor file, and a directory of that name does not count.
        if (relative == QLatin1String("cursors") ? candidate.isDir() : candidate.isFile())
            return candidate.filePath();
    }
    for (const QString &folder : searchPath) {
        const QString index = folder + QLatin1Char('/') + theme + QStringLiteral("/index.theme");
        if (!QFileInfo(index).isFile())
            continue;
        // Depth first: the first parent's whole chain is searched before the second parent is
        // looked at.
        for (const QString &parent : inheritedThemes(index)) {
            const QString found = findInTheme(parent, relative, searchPath, visited, depth + 1);
            if (!found.isEmpty())
                return found;
        }
        // Only the first index.theme on the path counts, even if its parents led nowhere; later
        // folders holding the same theme are not consulted for inheritance.
        break;
    }
    return {};
}

// Starts a search with an empty visited set, so one lookup does not hide themes from the next.
QString findInTheme(const QString &theme, const QString &relative, const QStringList &searchPath)
{
    QSet<QString> visited;
    return findInTheme(theme, relative, searchPath, visited, 0);
}

// A file that exists but cannot be decoded does not end the search; the next name gets its turn.
// Logs nothing about the names as a group, which is left to the callers.
CursorPicture firstReadable(const QString &folder, const QStringList &fileNames)
{
    for (const QString &name : fileNames) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!QFileInfo(path).isFile())
            continue;
        CursorPicture picture = readCursorFile(path);
        if (!picture.isNull())
            return picture;
    }
    return {};
}

// The initializer_list only refers to its names and does not own them; they last because the
// entries are written out in a constant table of static lifetime.
struct FolderCursor
{
    const char *subfolder;
    std::initializer_list<const char *> fileNames;
};

// The sub-folders of the cursor catalogue and the Xcursor files that stand for them: the
// freedesktop name first, then older names themes use for the same cursor.
const FolderCursor folderCursorTable[] = {
    {"cell", {"cell", "plus"}},
    {"contextualmenu", {"context-menu"}},
    {"copy", {"copy", "dnd-copy"}},
    {"help", {"help", "question_arrow", "left_ptr_help"}},
    {"makealias", {"alias", "link", "dnd-link"}},
    {"move", {"move", "dnd-move", "fleur"}},
    {"notallowed", {"not-allowed", "crossed_circle", "circle"}},
    {"screenshotselection", {"crosshair", "cross", "tcross"}},
    {"screenshotwindow", {"pointer", "hand2", "hand1"}},
    {"resizeeast", {"e-resize", "right_side"}},
    {"resizeeastwest", {"ew-resize", "sb_h_double_arrow", "h_double_arrow"}},
    {"resizenorth", {"n-resize", "top_side"}},
    {"resizenortheast", {"ne-resize", "top_right_corner"}},
    {"resizenortheastsouthwest", {"nesw-resize", "fd_double_arrow", "size_bdiag"}},
    {"resizenorthsouth", {"ns-resize", "sb_v_double_arrow", "v_double_arrow"}},
    {"resizenorthwest", {"nw-resize", "top_left_corner"}},
    {"resizenorthwestsoutheast", {"nwse-resize", "bd_double_arrow", "size_fdiag"}},
    {"resizesouth", {"s-resize", "bottom_side"}},
    {"resizesoutheast", {"se-resize", "bottom_right_corner"}},
    {"resizesouthwest", {"sw-resize", "bottom_left_corner"}},
    {"resizewest", {"w-resize", "left_side"}},
    {"zoomin", {"zoom-in"}},
    {"zoomout", {"zoom-out"}},
};

// The names are plain ASCII, so the Latin-1 conversion keeps them unchanged.
QStringList toStringList(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace

QStringList cursorSearchPath()
{
    // Xcursor's own default when XCURSOR_PATH is unset.
    static const char defaultPath[] = "~/.local/share/icons:~/.icons:/usr/share/icons:"
                                      "/usr/share/pixmaps:/usr/X11R6/lib/X11/icons";
    // A variable that is set but empty counts as unset.
    const QByteArray variable = qgetenv("XCURSOR_PATH");
    const QString path
        = QString::fromLocal8Bit(variable.isEmpty() ? QByteArray(defaultPath) : variable);
    QStringList folders;
    for (const QString &entry : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Only the user's own "~" is expanded. With the home folder /home/u, "~/.icons" becomes
        // /home/u/.icons, while an entry like "~other/icons" is kept as written.
        if (entry == QLatin1String("~") || entry.startsWith(QLatin1String("~/")))
            folders.append(QDir::homePath() + entry.mid(1));
        else
            folders.append(entry);
    }
    return folders;
}

// Each source is used only if it gives a plain name; an empty value or one with a slash passes the
// choice on to the next source.
QString cursorThemeName()
{
    const QString variable = qEnvironmentVariable("XCURSOR_THEME").trimmed();
    if (isPlainName(variable))
        return variable;
    // Without a display this step is skipped. A missing resource comes back as null, which turns
    // into an empty string and fails the name check. The returned text belongs to Xlib and must
    // not be freed.
    if (Display *display = x11::sharedDisplay()) {
        const QString resource
            = QString::fromLocal8Bit(XGetDefault(display, "Xcursor", "theme")).trimmed();
        if (isPlainName(resource))
            return resource;
    }
    // Unconfigured, Xcursor uses the theme "default", which distributions point at their theme.
    const QString unconfigured = QStringLiteral("default");
    if (!themeCursorsFolder(unconfigured).isEmpty())
        return unconfigured;
    // Returned without checking that the theme is installed, so callers still have to handle
    // finding no cursors.
    return QString::fromLatin1(fallbackTheme);
}

QString themeCursorsFolder(const QString &theme, const QStringList &searchPath)
{
    return findInTheme(theme, QStringLiteral("cursors"), searchPath);
}

QString systemCursorsFolder()
{
    // Read once, so that the theme and the fallback are searched in the same folders.
    const QStringList path = cursorSearchPath();
    const QString folder = themeCursorsFolder(cursorThemeName(), path);
    return folder.isEmpty() ? themeCursorsFolder(QString::fromLatin1(fallbackTheme), path) : folder;
}

CursorPicture readCursorFile(const QString &path, int size)
{
    return cursorfile::readBounded(path, size);
}

// The search stops at the first file of that name in the theme's chain. If that file cannot be
// decoded, the remaining parents are not tried; the fallback theme is next.
CursorPicture themeCursor(const QString &name, const QString &theme, const QStringList &searchPath)
{
    // The name is appended to "cursors/", so a separator in it would lead out of that folder.
    if (!isPlainName(name))
        return {};
    const QString relative = QStringLiteral("cursors/") + name;
    for (const QString &candidate : {theme, QString::fromLatin1(fallbackTheme)}) {
        const QString file = findInTheme(candidate, relative, searchPath);
        if (!file.isEmpty()) {
            CursorPicture picture = readCursorFile(file);
            if (!picture.isNull())
                return picture;
        }
    }
    return {};
}

// Every enumerator has at least one name here. standardCursor relies on that when it takes the
// first name for its log line, so a new enumerator needs a case of its own.
QStringList standardCursorFileNames(StandardCursor cursor)
{
    switch (cursor) {
    case StandardCursor::Arrow:
        return toStringList({"default", "left_ptr", "arrow"});
    case StandardCursor::IBeam:
        return toStringList({"text", "xterm", "ibeam"});
    case StandardCursor::Crosshair:
        return toStringList({"crosshair", "cross", "tcross"});
    case StandardCursor::ClosedHand:
        return toStringList({"grabbing", "closedhand", "dnd-move"});
    case StandardCursor::OpenHand:
        return toStringList({"grab", "openhand", "hand1"});
    case StandardCursor::PointingHand:
        return toStringList({"pointer", "hand2", "hand"});
    case StandardCursor::ResizeLeft:
        return toStringList({"w-resize", "left_side"});
    case StandardCursor::ResizeRight:
        return toStringList({"e-resize", "right_side"});
    case StandardCursor::ResizeLeftRight:
        return toStringList({"ew-resize", "sb_h_double_arrow", "h_double_arrow"});
    case StandardCursor::ResizeUp:
        return toStringList({"n-resize", "top_side"});
    case StandardCursor::ResizeDown:
        return toStringList({"s-resize", "bottom_side"});
    case StandardCursor::ResizeUpDown:
        return toStringList({"ns-resize", "sb_v_double_arrow", "v_double_arrow"});
    case StandardCursor::DisappearingItem:
        return toStringList({"dnd-none", "not-allowed", "crossed_circle"});
    case StandardCursor::IBeamVerticalLayout:
        return toStringList({"vertical-text", "text", "xterm"});
    }
    return {};
}

// The name order outranks the theme order, because themeCursor already includes the fallback. For
// Arrow, "default" is tried in the theme and then in Adwaita before "left_ptr" is tried in either.
CursorPicture standardCursor(StandardCursor cursor, const QString &theme)
{
    const QStringList path = cursorSearchPath();
    for (const QString &name : standardCursorFileNames(cursor)) {
        CursorPicture picture = themeCursor(name, theme, path);
        if (!picture.isNull())
            return picture;
    }
    qCWarning(lcPlatform).noquote()
        << QStringLiteral("the cursor theme %1 has no %2 cursor")
               .arg(theme, standardCursorFileNames(cursor).constFirst());
    return {};
}

QList<CursorPicture> standardCursors(const QString &theme)
{
    QList<CursorPicture> list;
    // The cast needs the enumerators to run from 0 without gaps and standardCursorCount to match
    // their number. Null pictures are appended too, so an index in the list equals the
    // enumerator's value.
    for (int i = 0; i < standardCursorCount; ++i)
        list.append(standardCursor(StandardCursor(i), theme));
    return list;
}

const QStringList &folderCursorNames()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QStringList names = [] {
        QStringList list;
        for (const FolderCursor &entry : folderCursorTable)
            list.append(QString::fromLatin1(entry.subfolder));
        return list;
    }();
    return names;
}

// The match is exact and case-sensitive. Since each table entry has names, an empty result can
// only mean an unknown sub-folder, and folderCursor tells the two failures apart by it.
QStringList folderCursorFileNames(const QString &subfolder)
{
    for (const FolderCursor &entry : folderCursorTable) {
        if (subfolder == QLatin1String(entry.subfolder))
            return toStringList(entry.fileNames);
    }
    return {};
}

CursorPicture folderCursor(const QString &folder, const QString &subfolder)
{
    const QStringList fileNames = folderCursorFileNames(subfolder);
    if (fileNames.isEmpty()) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("no folder cursor is named %1").arg(subfolder);
        return {};
    }
    // Reads from the given folder alone; neither inherited themes nor the fallback theme fill a
    // gap.
    CursorPicture picture = firstReadable(folder, fileNames);
    if (picture.isNull())
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("no readable %1 cursor in %2").arg(subfolder, folder);
    return picture;
}

// Goes through firstReadable instead of folderCursor, so that a folder lacking many cursors gives
// one summary line and not a warning for each.
QList<CursorPicture> folderCursors(const QString &folder)
{
    QList<CursorPicture> list;
    QStringList unreadable;
    for (const FolderCursor &entry : folderCursorTable) {
        // Appended even when null, which keeps positions in step with folderCursorNames.
        list.append(firstReadable(folder, toStringList(entry.fileNames)));
        if (list.constLast().isNull())
            unreadable.append(QString::fromLatin1(entry.subfolder));
    }
    if (!unreadable.isEmpty()) {
        // The folder and the joined names are filled in by one arg call, so a folder name
        // containing "%4" is printed as it is and does not swallow the list.
        qCWarning(lcPlatform).noquote() << QStringLiteral("%1 of %2 cursors unreadable in %3: %4")
                                               .arg(unreadable.size())
                                               .arg(list.size())
                                               .arg(folder, unreadable.join(QStringLiteral(", ")));
    }
    return list;
}

} // namespace platform
