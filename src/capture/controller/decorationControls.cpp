/*
 * Gathers the cursor and glow settings for one capture into a single value, either from the
 * controls as they stand or from values the caller passes. Both ways take the glow shape from the
 * pop-up's current index, so the second still depends on that control.
 */
#include "capture/DecorationControls.h"

#include <QCheckBox>
#include <QComboBox>

#include "AppDelegate.h"
#include "toolkit/Numbers.h"
#include "views/ColorWell.h"

namespace capture {

Decoration readDecoration(const AppDelegate &c)
{
    Decoration d {c.mouseButton1->isChecked(), c.glowButton1->isChecked(), {}};
    d.glow.glowIndex = c.glowPButton1->currentIndex();
    d.glow.size = toolkit::leadingFloat(c.sizeCombobox1a->currentText());
    d.glow.outlineWidth = toolkit::leadingFloat(c.sizeCombobox1b->currentText());
    d.glow.fill = c.colorButton1a->qColor();
    d.glow.outline = c.colorButton1b->qColor();
    d.glow.shadowColor = c.colorButton1d->qColor();
    d.glow.shadowSize = toolkit::leadingFloat(c.sizeCombobox1c->currentText());
    return d;
}

Decoration decorationOf(const AppDelegate &c, bool mouseSwitch, bool glowSwitch, double glowSize,
                        double outlineWidth, const QColor &glowFill, const QColor &outline,
                        const QColor &shadowColor, double shadowSize)
{
    // Filled by position: swapping two neighbouring numbers or colours would still compile.
    return {mouseSwitch,
            glowSwitch,
            {c.glowPButton1->currentIndex(), glowSize, outlineWidth, glowFill, outline, shadowColor,
             shadowSize}};
}

} // namespace capture
