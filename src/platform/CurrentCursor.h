#pragma once

#include "platform/CursorPicture.h"

namespace platform {

// The cursor the X server shows now (over whatever window the pointer is in), with its hot
// spot. A null picture (the reason logged) when there is no display or no XFixes.
CursorPicture currentCursor();

} // namespace platform
