// The field validators and the clip check: each reads its field's text when it runs.
#include "AppDelegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "capture/ClipRegion.h"
#include "capture/CursorComposition.h"
#include "capture/controller/FieldColor.h"
#include "toolkit/Numbers.h"

bool AppDelegate::validateFill()
{
    return capture::isGlowValueValid(sizeCombobox1a->currentText(), capture::kMaxGlowSize);
}

// Checks the outline width in sizeCombobox1b; the glow size in sizeCombobox1a is validateFill's.
bool AppDelegate::validateGlow()
{
    return capture::isGlowValueValid(sizeCombobox1b->currentText(), capture::kMaxOutlineWidth);
}

bool AppDelegate::validateShadow()
{
    return capture::isGlowValueValid(sizeCombobox1c->currentText(), capture::kMaxShadowSize);
}

// The screen width is asked for at each call, so an earlier answer need not hold after a change of
// screen.
bool AppDelegate::validatePoint1a()
{
    return capture::isClipOffsetValid(pointField1a->text(), getScreensize(true).width());
}

bool AppDelegate::validatePoint1b()
{
    return capture::isClipOffsetValid(pointField1b->text(), getScreensize(true).height());
}

// The text is judged without the screen size; whether the region fits is left to canClip.
bool AppDelegate::validateSize1a()
{
    return capture::isClipSizeValid(sizeField1a->text());
}

bool AppDelegate::validateSize1b()
{
    return capture::isClipSizeValid(sizeField1b->text());
}

bool AppDelegate::validatePostion(const QString &text)
{
    return capture::isPositionValid(text);
}

// True only with a corner chosen, four valid fields and a region that fits the screen. It also
// recolours the four fields, so a call is more than a query.
bool AppDelegate::canClip()
{
    const QSizeF screen = getScreensize(true);
    // Index 0 and -1 (no selection) both mean no corner: with index 0 and four valid fields the
    // colours are still updated, then the answer is false.
    const bool cornerChosen = startPButton1->currentIndex() >= 1;
    // All four run and colour their fields, whatever the earlier ones gave.
    const struct
    {
        QLineEdit *field;
        bool valid;
    } checks[] = {
        {pointField1a, validatePoint1a()},
        {pointField1b, validatePoint1b()},
        {sizeField1a, validateSize1a()},
        {sizeField1b, validateSize1b()},
    };
    bool fieldsValid = true;
    for (const auto &check : checks) {
        setFieldTextColor(check.field, check.valid);
        fieldsValid = fieldsValid && check.valid;
    }
    if (!cornerChosen || !fieldsValid)
        return false;
    // The corner is left at its default here, whereas clipRectangle fills it from the pop-up.
    capture::ClipRegion region;
    region.x = toolkit::leadingDouble(pointField1a->text());
    region.y = toolkit::leadingDouble(pointField1b->text());
    region.width = toolkit::leadingDouble(sizeField1a->text());
    region.height = toolkit::leadingDouble(sizeField1b->text());
    return capture::fitsScreen(region, screen);
}
