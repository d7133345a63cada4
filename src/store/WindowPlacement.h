#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>

// Where the main window goes at start-up. All frames are in the model's coordinates: screen
// points with the origin at the bottom left.
namespace store {

struct PlacementInput
{
    std::optional<QStringList> windowValues; // the Windows table; nothing when it was not read
    bool alwaysCentre = false; // general switch 01
    QSizeF currentSize; // the window's frame size before placing
    QSizeF visibleSize; // visible area of the last screen
    QList<QRectF> screenFrames; // every screen, to tell a lost frame
};

struct Placement
{
    QRectF frame;
    bool storeFrame = false; // the frame must be written back to the Windows table
};

// The centred frame: ((SW - W) / 2, (SH - H) / 2) with the window's own size, unrounded.
QRectF centredFrame(QSizeF windowSize, QSizeF visibleSize);

// Nothing when the table was not read (the window keeps its frame). Otherwise switch 01 on
// centres without storing; switch 01 off restores a stored frame with positive width and height
// that meets a screen, and centres and stores in every other case.
std::optional<Placement> placeMainWindow(const PlacementInput &input);

} // namespace store
