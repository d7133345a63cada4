/*
 * Places the countdown badge and the marker, and builds the shapes of their windows. Origins are
 * worked out with y growing upwards; windowTopLeft then flips them into Qt's global coordinates.
 * The shape functions work in the coordinates of the window itself.
 */
#include "capture/CountdownLayout.h"

#include "platform/Screens.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace capture {

QPointF countdownOrigin(QSizeF visibleScreen, bool inCorner)
{
    const double width = visibleScreen.width();
    const double height = visibleScreen.height();
    if (inCorner)
        return {kBadgeCornerGap, height - kBadgeWindowSide - kBadgeCornerGap};
    return {(width - kBadgeWindowSide) / 2, (height - kBadgeWindowSide) / 2};
}

QPointF markerOrigin(float x, float y)
{
    const float left = x - kMarkerHalfSide;
    const float bottom = y - kMarkerHalfSide;
    return {double(left), double(bottom)};
}

QPoint windowTopLeft(QPointF origin, QSizeF size)
{
    const QRectF frame = platform::toQtGlobal(QRectF(origin, size));
    // A typed point far off every screen still gives a window position Qt can take.
    const auto whole = [](double value) {
        // The limit fits a 32-bit int, so the cast cannot overflow; NaN and infinities skip the
        // clamp and give 0.
        constexpr double limit = 1e9;
        return std::isfinite(value) ? int(std::lround(std::clamp(value, -limit, limit))) : 0;
    };
    return {whole(frame.left()), whole(frame.top())};
}

QRegion badgeWindowShape(const QRect &badge, const QRect &label)
{
    return QRegion(badge, QRegion::Ellipse).united(label);
}

QRegion crosshairShape(QSize size, int lineWidth)
{
    const int width = size.width();
    const int height = size.height();
    const int half = lineWidth / 2;
    // For a 100 by 100 window and line width 2, half is 1 and the bar covers rows 49 and 50.
    const QRegion across(0, height / 2 - half, width, lineWidth);
    const QRegion down(width / 2 - half, 0, lineWidth, height);
    return across.united(down);
}

} // namespace capture
