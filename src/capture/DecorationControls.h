#pragma once

#include "capture/CursorComposition.h"

class AppDelegate;

namespace capture {

// The eight decoration settings as the controls hold them now (the glow index is the
// capture's own business).
struct Decoration
{
    bool mouseSwitch = false;
    bool glowSwitch = false;
    GlowSettings glow;
};

// Reads the mouse and glow switches, the three sizes and the three colours from the main
// window; the preview and the saved shot both decorate from this one reading.
Decoration readDecoration(const AppDelegate &controller);

} // namespace capture
