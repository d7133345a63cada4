/*
 * Opens X connections and traps protocol errors in one file-wide variable, which is why two traps
 * cannot overlap.
 */
#include "platform/XConnection.h"

namespace platform::x11 {

namespace {

int trappedError = 0;

int recordError(Display *, XErrorEvent *event)
{
    if (trappedError == 0)
        trappedError = event->error_code;
    return 0;
}

} // namespace

DisplayPtr openDisplay()
{
    return DisplayPtr(XOpenDisplay(nullptr));
}

Display *sharedDisplay()
{
    static const DisplayPtr display = openDisplay();
    return display.get();
}

ErrorTrap::ErrorTrap(Display *display) : m_display(display)
{
    // Errors of earlier requests are flushed out to the previous handler before this trap starts
    // to record.
    XSync(m_display, False);
    trappedError = 0;
    m_previous = XSetErrorHandler(recordError);
}

ErrorTrap::~ErrorTrap()
{
    // Late errors must arrive while recordError is still installed.
    XSync(m_display, False);
    XSetErrorHandler(m_previous);
}

int ErrorTrap::sync()
{
    XSync(m_display, False);
    return trappedError;
}

} // namespace platform::x11
