#include "store/WindowPlacement.h"

#include "store/SettingsDatabase.h"
#include "store/StoredNumbers.h"

#include <algorithm>

namespace store {

namespace {

double clamped(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

// The window's size for centring: its own, shrunk so that it fits the visible area with its
// decoration, but not below its minimum.
QSizeF centringSize(const PlacementInput &input)
{
    const QMarginsF &m = input.frameMargins;
    const double roomWidth = input.visibleSize.width() - m.left() - m.right();
    const double roomHeight = input.visibleSize.height() - m.top() - m.bottom();
    return QSizeF(
        std::max(input.minimumSize.width(), std::min(input.currentSize.width(), roomWidth)),
        std::max(input.minimumSize.height(), std::min(input.currentSize.height(), roomHeight)));
}

// Inside one visible area with its decoration: centred where the window fits, left and top
// aligned where not.
QRectF fittedFrame(QSizeF size, const QMarginsF &m, const QRectF &visible)
{
    const double outerWidth = size.width() + m.left() + m.right();
    const double x = outerWidth <= visible.width()
        ? visible.x() + (visible.width() - outerWidth) * 0.5
        : visible.x();
    const double outerHeight = size.height() + m.top() + m.bottom();
    const double y = outerHeight <= visible.height()
        ? visible.y() + (visible.height() - outerHeight) * 0.5
        : visible.y() + visible.height() - outerHeight;
    return QRectF(x + m.left(), y + m.bottom(), size.width(), size.height());
}

Placement centred(const PlacementInput &input, bool storeFrame)
{
    const QSizeF size = centringSize(input);
    QRectF frame = centredFrame(size, input.visibleSize);
    if (!input.visibleFrames.isEmpty() && !titleReachable(frame, input))
        frame = fittedFrame(size, input.frameMargins, input.visibleFrames.last());
    return {frame, storeFrame};
}

double sharedArea(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// The visible area that holds most of the decorated frame; the last one when it meets none.
const QRectF &mostShared(const QRectF &outer, const QList<QRectF> &visibleFrames)
{
    const QRectF *best = &visibleFrames.last();
    double bestArea = 0;
    for (const QRectF &visible : visibleFrames) {
        const double area = sharedArea(outer, visible);
        if (area > bestArea) {
            best = &visible;
            bestArea = area;
        }
    }
    return *best;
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
    const double bandHigh = top + input.frameMargins.top();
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
    // The decoration is only expected here; a frame its owner dragged up to the screen's top
    // edge under a thinner title bar must stay where it was put.
    PlacementInput undecorated = input;
    undecorated.frameMargins = QMarginsF();
    if (input.visibleFrames.isEmpty() || titleReachable(stored, undecorated))
        return Placement {stored, false};
    // A frame left where its menu bar cannot be reached (a screen that is gone) would put the
    // window out of reach.
    return centred(input, true);
}

std::optional<QRectF> fitShownFrame(const QRectF &frame, const PlacementInput &input)
{
    if (input.visibleFrames.isEmpty() || titleReachable(frame, input))
        return std::nullopt;
    const QMarginsF &m = input.frameMargins;
    const QRectF outer = frame.marginsAdded(QMarginsF(m.left(), m.bottom(), m.right(), m.top()));
    const QRectF &area = mostShared(outer, input.visibleFrames);
    const double width = std::max(input.minimumSize.width(),
                                  std::min(frame.width(), area.width() - m.left() - m.right()));
    const double height = std::max(input.minimumSize.height(),
                                   std::min(frame.height(), area.height() - m.top() - m.bottom()));
    const double outerWidth = width + m.left() + m.right();
    const double outerHeight = height + m.top() + m.bottom();
    // Where it does not fit, the left edge and the top edge win: the title bar stays inside.
    const double x = outerWidth <= area.width()
        ? clamped(outer.x(), area.x(), area.x() + area.width() - outerWidth)
        : area.x();
    const double topY = area.y() + area.height() - outerHeight;
    const double y = outerHeight <= area.height() ? clamped(outer.y(), area.y(), topY) : topY;
    return QRectF(x + m.left(), y + m.bottom(), width, height);
}

} // namespace store
