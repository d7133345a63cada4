/*
 * Asks the X server for the cursor it is showing and copies it into a CursorPicture. The display,
 * the extension and the image are checked in that order, and a failure at any of these steps logs
 * its own reason and returns a null picture.
 */
#include "platform/CurrentCursor.h"

#include "platform/CursorImage.h"
#include "platform/Log.h"
#include "platform/XConnection.h"

#include <X11/extensions/Xfixes.h>

namespace platform {

namespace {

// XFixes answers only clients that announced their version first.
bool hasXFixes(Display *display)
{
    // Runs once, for the first display passed in; later calls reuse that answer. The server's
    // reply replaces the requested 4.0 in major and minor.
    static const bool available = [display] {
        int eventBase = 0;
        int errorBase = 0;
        int major = 4;
        int minor = 0;
        return XFixesQueryExtension(display, &eventBase, &errorBase)
            && XFixesQueryVersion(display, &major, &minor) && major >= 1;
    }();
    return available;
}

} // namespace

CursorPicture currentCursor()
{
    Display *display = x11::sharedDisplay();
    if (!display) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("no cursor picture: no X display");
        return {};
    }
    if (!hasXFixes(display)) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("no cursor picture: the X server has no XFixes");
        return {};
    }
    const std::unique_ptr<XFixesCursorImage, x11::XFreeDeleter> cursor(
        XFixesGetCursorImage(display));
    if (!cursor) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("no cursor picture: the X server gave none");
        return {};
    }
    // pictureFrom copies the pixels, so the X image may be freed on return.
    return cursorimage::pictureFrom(cursor->pixels, cursor->width, cursor->height, cursor->xhot,
                                    cursor->yhot);
}

} // namespace platform
