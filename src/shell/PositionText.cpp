#include "shell/PositionText.h"

#include <array>
#include <charconv>

namespace shell {

QString formatFixed(double value, int decimals)
{
    std::array<char, 400> buffer {}; // DBL_MAX in fixed notation needs 309 digits
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString pointerPositionText(QPointF location)
{
    return formatFixed(location.x(), 1) + QStringLiteral(" x ") + formatFixed(location.y(), 1);
}

} // namespace shell
