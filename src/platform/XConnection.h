#pragma once

// Internal to the platform layer: the only header that brings in Xlib, included by .cpp files of
// this folder alone (Xlib's macros, None, Bool, Status..., break Qt code).

#include <X11/Xlib.h>
#include <memory>

namespace platform::x11 {

struct DisplayClose
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayClose>;

// A connection of our own to $DISPLAY; null when there is none.
DisplayPtr openDisplay();

// One connection kept for the life of the process, for the short queries (the cursor shown
// now, the theme resource); null when there is no display. Main thread only.
Display *sharedDisplay();

struct XFreeDeleter
{
    void operator()(void *data) const { XFree(data); }
};

// Catches X protocol errors for its lifetime instead of letting Xlib's default handler end the
// process. Main thread only; traps may not overlap.
class ErrorTrap
{
public:
    explicit ErrorTrap(Display *display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

    // Waits for the server to answer everything sent so far; the first error code, 0 for none.
    int sync();

private:
    Display *m_display;
    int (*m_previous)(Display *, XErrorEvent *);
};

} // namespace platform::x11
