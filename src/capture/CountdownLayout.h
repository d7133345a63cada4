#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QSizeF>

// Timing and placement of the countdown badge and the marker. Positions are global screen
// points with the origin at the bottom left.
namespace capture {

// The badge window's side; its placement counts on it.
inline constexpr double kBadgeWindowSide = 300;
// The gap between the badge window and the screen's edges in the corner placement.
inline constexpr double kBadgeCornerGap = 20;
// Half the marker window's side: its centre falls on the typed point.
inline constexpr float kMarkerHalfSide = 50;

// The crosshair's line width.
inline constexpr int kCrosshairLineWidth = 2;

// One tick of the countdown, the wait from the end of the count to the shot, and from the shot
// to the main window's return.
inline constexpr int kCountdownTickMs = 1000;
inline constexpr int kShotAfterCountMs = 500;
inline constexpr int kWindowBackAfterShotMs = 500;

// The first number the badge shows for a count of n (the delay pop-up's item index plus 2).
inline qint64 firstCountdownNumber(qint64 count)
{
    return count - 1;
}

// The badge window's origin on a visible screen of the size: centred, or near the top-left
// corner.
QPointF countdownOrigin(QSizeF visibleScreen, bool inCorner);

// The marker window's origin for the typed point: 50 points left of and below it, in single
// precision.
QPointF markerOrigin(float x, float y);

// The top-left position in Qt's global coordinates of a window of the size whose bottom-left
// corner is at the origin, rounded to whole pixels.
QPoint windowTopLeft(QPointF origin, QSizeF size);

// The badge window's visible shape: the disc (an ellipse in a view that is not square) of the
// badge view, and the rectangle of the cancel label.
QRegion badgeWindowShape(const QRect &badge, const QRect &label);

// The marker's visible shape: the two bars of the crosshair through the centre.
QRegion crosshairShape(QSize size, int lineWidth);

} // namespace capture
