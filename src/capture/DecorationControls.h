#pragma once

#include "capture/CursorComposition.h"

class AppDelegate;

namespace capture {

// How a capture is decorated: the mouse and glow switches and the glow (its pop-up item, the
// three sizes and the three colours), as the controls held them at one reading. The preview and
// the saved shot carry this one value from the controls to the composition.
struct Decoration
{
    bool mouseSwitch = false;
    bool glowSwitch = false;
    GlowSettings glow;
};

// Reads the mouse and glow switches, the glow pop-up's item, the three sizes and the three
// colours from the main window; the preview and the saved shot both decorate from this one
// reading.
Decoration readDecoration(const AppDelegate &controller);

// The decoration of the eight settings that the controller's capture members take one by one,
// with the glow pop-up's item as it is now.
Decoration decorationOf(const AppDelegate &controller, bool mouseSwitch, bool glowSwitch,
                        double glowSize, double outlineWidth, const QColor &glowFill,
                        const QColor &outline, const QColor &shadowColor, double shadowSize);

} // namespace capture
