#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>

// Where the main window goes at start-up. All frames are in the model's coordinates: screen
// points with the origin at the bottom left. A frame is the window's client area; its title bar
// sits on top of it, its menu bar is the top strip of it.
namespace store {

struct PlacementInput
{
    std::optional<QStringList> windowValues; // the Windows table; nothing when it was not read
    bool alwaysCentre = false; // general switch 01
    QSizeF currentSize; // the window's frame size before placing
    QSizeF minimumSize; // the smallest frame its layout allows
    QSizeF visibleSize; // visible area of the last screen
    QList<QRectF> visibleFrames; // every screen's visible area, the last screen last
    // The decoration the window manager puts around the frame: its top is the title bar. Before
    // the window is shown it is not known, and the room a frame usually takes is given instead.
    QMarginsF frameMargins;
    double menuBarHeight = 0; // the menu bar at the top of the frame
};

struct Placement
{
    QRectF frame;
    bool storeFrame = false; // the frame must be written back to the Windows table
};

// How much of the title bar's width must lie on a screen for the window to be dragged.
inline constexpr double reachableTitleWidth = 100;

// The room left around a window that is not shown yet for the decoration its window manager will
// add: a generous title bar and thin borders, so the title bar of a window sized to the screen
// stays on it.
inline constexpr QMarginsF expectedFrameMargins(6, 40, 6, 8);

// The centred frame: ((SW - W) / 2, (SH - H) / 2) with the window's own size, unrounded.
QRectF centredFrame(QSizeF windowSize, QSizeF visibleSize);

// True when the title bar and the menu bar lie whole in height, and at least
// reachableTitleWidth (or the whole width of a narrower window) in width, on one visible area.
bool titleReachable(const QRectF &frame, const PlacementInput &input);

// Nothing when the table was not read (the window keeps its frame). Otherwise switch 01 on
// centres without storing; switch 01 off restores a stored frame with positive width and height
// whose menu bar can be reached, and centres and stores in every other case. A stored frame
// smaller than the minimum grows up and to the right from its stored origin. The title bar of a
// stored frame is judged once the window is shown and its decoration is known (fitShownFrame).
// Centring first shrinks a window whose decorated frame is larger than the visible area (not
// below its minimum); when the centred title bar would still be out of reach, the window goes
// into the last screen's visible area, centred where it fits and with its title bar at the top
// where it does not.
std::optional<Placement> placeMainWindow(const PlacementInput &input);

// For a shown window whose decoration is known (input.frameMargins): nothing when its title bar
// and menu bar can be reached. Otherwise the frame moved, and shrunk where it must be (not below
// its minimum), so that the whole decorated window lies in the visible area that holds most of
// it (the last screen's when it meets none), as near to where it was as that allows; a window
// too large for the area keeps its left edge and its title bar inside.
std::optional<QRectF> fitShownFrame(const QRectF &frame, const PlacementInput &input);

} // namespace store
