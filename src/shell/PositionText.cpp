/*
 * Writes both coordinates with one decimal: (12.5, 300) gives "12.5 x 300.0".
 */
#include "shell/PositionText.h"

#include "toolkit/NumberTexts.h"

namespace shell {

QString pointerPositionText(QPointF location)
{
    return toolkit::formatFixed(location.x(), 1) + QStringLiteral(" x ")
        + toolkit::formatFixed(location.y(), 1);
}

} // namespace shell
