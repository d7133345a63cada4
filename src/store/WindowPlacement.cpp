#include "store/WindowPlacement.h"

#include "store/SettingsDatabase.h"
#include "store/StoredNumbers.h"

#include <algorithm>

namespace store {

namespace {

// The window's size for centring: its own, shrunk to the visible area but not below its minimum.
QSizeF centringSize(const PlacementInput &input)
{
    const double roomWidth = input.visibleSize.width();
    const double roomHeight = input.visibleSize.height() - input.titleBarHeight;
    return QSizeF(
        std::max(input.minimumSize.width(), std::min(input.currentSize.width(), roomWidth)),
        std::max(input.minimumSize.height(), std::min(input.currentSize.height(), roomHeight)));
}

// Inside one visible area: centred where the window fits, left and top aligned where not.
QRectF fittedFrame(QSizeF size, double titleBarHeight, const QRectF &visible)
{
    const double x = size.width() <= visible.width()
        ? visible.x() + (visible.width() - size.width()) * 0.5
        : visible.x();
    const double outerHeight = size.height() + titleBarHeight;
    const double y = outerHeight <= visible.height()
        ? visible.y() + (visible.height() - outerHeight) * 0.5
        : visible.y() + visible.height() - outerHeight;
    return QRectF(x, y, size.width(), size.height());
}

Placement centred(const PlacementInput &input, bool storeFrame)
{
    const QSizeF size = centringSize(input);
    QRectF frame = centredFrame(size, input.visibleSize);
    if (!input.visibleFrames.isEmpty() && !titleReachable(frame, input))
        frame = fittedFrame(size, input.titleBarHeight, input.visibleFrames.last());
    return {frame, storeFrame};
}

} // namespace

QRectF centredFrame(QSizeF windowSize, QSizeF visibleSize)
{
    return QRectF((visibleSize.width() - windowSize.width()) * 0.5,
                  (visibleSize.height() - windowSize.height()) * 0.5, windowSize.width(),
                  windowSize.height());
}

bool titleReachable(const QRectF &frame, const PlacementInput &input)
{
    const double top = frame.y() + frame.height();
    const double bandLow = top - input.menuBarHeight;
    const double bandHigh = top + input.titleBarHeight;
    const double needed = std::min(reachableTitleWidth, frame.width());
    for (const QRectF &visible : input.visibleFrames) {
        const double overlap = std::min(frame.x() + frame.width(), visible.x() + visible.width())
            - std::max(frame.x(), visible.x());
        if (visible.y() <= bandLow && bandHigh <= visible.y() + visible.height()
            && overlap >= needed && overlap > 0)
            return true;
    }
    return false;
}

std::optional<Placement> placeMainWindow(const PlacementInput &input)
{
    if (!input.windowValues)
        return std::nullopt;
    if (input.alwaysCentre)
        return centred(input, false);

    const QStringList &values = *input.windowValues;
    const double w = leadingFloat(valueAt(values, 0));
    const double h = leadingFloat(valueAt(values, 1));
    const double x = leadingFloat(valueAt(values, 2));
    const double y = leadingFloat(valueAt(values, 3));
    if (!(w > 0 && h > 0))
        return centred(input, true);
    const QRectF stored(x, y, std::max(w, input.minimumSize.width()),
                        std::max(h, input.minimumSize.height()));
    if (input.visibleFrames.isEmpty() || titleReachable(stored, input))
        return Placement {stored, false};
    // A frame left where its title bar cannot be reached (a screen that is gone) would put the
    // window out of reach.
    return centred(input, true);
}

} // namespace store
