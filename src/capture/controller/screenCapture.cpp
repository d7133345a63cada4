// The decorated capture: the desktop read anew at each call, the cursor and its glow composited
// in by the pure code of CursorComposition.
#include "AppDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "capture/ClipRegion.h"
#include "capture/CursorCatalogue.h"
#include "capture/CursorComposition.h"
#include "capture/DecorationControls.h"
#include "platform/CurrentCursor.h"
#include "platform/ScreenCapture.h"
#include "platform/Screens.h"
#include "toolkit/Numbers.h"

namespace {

// The cursor of the cursor pop-up's item: item 0 (or none) is the cursor shown now, which the
// X server gives in device pixels.
capture::CursorSprite chosenCursor(const AppDelegate &d)
{
    const int index = d.cursorPButton1->currentIndex();
    if (index <= 0) {
        capture::CursorSprite shown = capture::spriteOf(platform::currentCursor());
        shown.devicePixels = true;
        return shown;
    }
    return capture::spriteOfRecord(d.cursorArray.value(index));
}

// The cursor point in global screen points: the typed point while the override switch is on
// and both texts are coordinates, else the last pointer position.
QPointF cursorPoint(AppDelegate &d)
{
    const QString x = d.xField1->text();
    const QString y = d.yField1->text();
    if (d.overrideButton1->isChecked() && d.validatePostion(x) && d.validatePostion(y))
        return {toolkit::leadingFloat(x), toolkit::leadingFloat(y)};
    return d.mouseLocation;
}

// The capture's bottom-left corner in global screen points. The capture is the whole virtual
// desktop, whose top-left corner is the origin of the screens' top-left coordinates; with one
// screen this is (0, 0).
QPointF captureOrigin(const QImage &capture, bool retina)
{
    const double height = retina ? capture.height() / 2.0 : capture.height();
    return platform::fromQtGlobal(QPointF(0, height));
}

capture::CursorComposition composition(AppDelegate &d, const QImage &capture,
                                       std::optional<capture::GlowSettings> glow)
{
    const bool retina = d.isRetina();
    capture::CursorComposition c;
    c.cursor = chosenCursor(d);
    c.point = cursorPoint(d) - captureOrigin(capture, retina);
    c.glow = std::move(glow);
    c.retina = retina;
    return c;
}

} // namespace

Picture AppDelegate::takeScreenshot(bool mouseSwitch, bool glowSwitch, double glowSize,
                                    double outlineWidth, const QColor &glowFill,
                                    const QColor &outline, const QColor &shadowColor,
                                    double shadowSize)
{
    return takeScreenshot(capture::decorationOf(*this, mouseSwitch, glowSwitch, glowSize,
                                                outlineWidth, glowFill, outline, shadowColor,
                                                shadowSize));
}

Picture AppDelegate::takeScreenshot(const capture::Decoration &decoration)
{
    QImage desktop = platform::captureDesktop();
    if (desktop.isNull() || !decoration.mouseSwitch)
        return Picture::fromImage(desktop);
    if (decoration.glowSwitch)
        return Picture::fromImage(appendMouseCursor(std::move(desktop), decoration.glow));
    const capture::CursorComposition cursorOnly = composition(*this, desktop, {});
    return Picture::fromImage(capture::composeCursor(std::move(desktop), cursorOnly));
}

QImage AppDelegate::appendMouseCursor(QImage capture, qint64 glowIndex, double glowSize,
                                      double outlineWidth, const QColor &glowFill,
                                      const QColor &outline, const QColor &shadowColor,
                                      double shadowSize)
{
    return appendMouseCursor(
        std::move(capture),
        {glowIndex, glowSize, outlineWidth, glowFill, outline, shadowColor, shadowSize});
}

QImage AppDelegate::appendMouseCursor(QImage capture, const capture::GlowSettings &glow)
{
    const capture::CursorComposition withGlow = composition(*this, capture, glow);
    return capture::composeCursor(std::move(capture), withGlow);
}

std::optional<QRectF> AppDelegate::clipRectangle()
{
    capture::ClipRegion region;
    region.corner = startPButton1->currentIndex();
    region.x = toolkit::leadingFloat(pointField1a->text());
    region.y = toolkit::leadingFloat(pointField1b->text());
    region.width = toolkit::leadingFloat(sizeField1a->text());
    region.height = toolkit::leadingFloat(sizeField1b->text());
    return capture::clipRectangle(region, getScreensize(true));
}
