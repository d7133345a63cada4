#include "store/WindowPlacement.h"

#include "store/SettingsDatabase.h"
#include "store/StoredNumbers.h"

namespace store {

QRectF centredFrame(QSizeF windowSize, QSizeF visibleSize)
{
    return QRectF((visibleSize.width() - windowSize.width()) * 0.5,
                  (visibleSize.height() - windowSize.height()) * 0.5, windowSize.width(),
                  windowSize.height());
}

std::optional<Placement> placeMainWindow(const PlacementInput &input)
{
    if (!input.windowValues)
        return std::nullopt;
    const Placement centred {centredFrame(input.currentSize, input.visibleSize), true};
    if (input.alwaysCentre)
        return Placement {centred.frame, false};

    const QStringList &values = *input.windowValues;
    const double w = leadingFloat(valueAt(values, 0));
    const double h = leadingFloat(valueAt(values, 1));
    const double x = leadingFloat(valueAt(values, 2));
    const double y = leadingFloat(valueAt(values, 3));
    if (!(w > 0 && h > 0))
        return centred;
    const QRectF stored(x, y, w, h);
    if (input.screenFrames.isEmpty())
        return Placement {stored, false};
    for (const QRectF &screen : input.screenFrames) {
        if (screen.intersects(stored))
            return Placement {stored, false};
    }
    // A frame left on a screen that is gone would put the window out of reach.
    return centred;
}

} // namespace store
