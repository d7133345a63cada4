#include "toolkit/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace toolkit {

std::optional<QFont> fontFromFile(const QString &path, double height)
{
    // The font database keeps registered files for the process; registering a file again
    // would only add duplicates.
    static QHash<QString, QStringList> registered;
    auto found = registered.constFind(path);
    if (found == registered.constEnd()) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            return {};
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            return {};
        found = registered.insert(path, families);
    }
    QFont font(found->first());
    // A height of 0 or less takes the text system's usual 12.
    const double pixels = std::isfinite(height) && height > 0 ? height : 12.0;
    font.setPixelSize(std::max(1, int(std::lround(std::min(pixels, 4096.0)))));
    return font;
}

} // namespace toolkit
