#include "toolkit/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>

namespace toolkit {

namespace {

// The face a font file declares: its family and the style that tells it from the family's
// other faces.
struct FileFace
{
    QString family;
    QString styleName;
    int weight = QFont::Normal;
    QFont::Style style = QFont::StyleNormal;
};

std::optional<FileFace> registerFontFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const QRawFont raw(data, 12);
    if (!raw.isValid())
        return {};
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return {};
    // The database may list the file under several family names; the one the file itself
    // declares first is the one its style belongs to.
    const QString family
        = families.contains(raw.familyName()) ? raw.familyName() : families.first();
    return FileFace {family, raw.styleName(), raw.weight(), raw.style()};
}

struct PatternDeleter
{
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The family list the font configuration makes of a requested family, before matching.
QStringList substitutedFamilies(const QString &family)
{
    const Pattern pattern(FcPatternCreate());
    if (!pattern)
        return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8 *>(name.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    QStringList families;
    FcChar8 *value = nullptr;
    for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &value) == FcResultMatch; ++i)
        families.append(QString::fromUtf8(reinterpret_cast<const char *>(value)));
    return families;
}

} // namespace

std::optional<QFont> fontFromFile(const QString &path, double height)
{
    // The font database keeps registered files for the process; registering a file again
    // would only add duplicates.
    static QHash<QString, FileFace> registered;
    auto found = registered.constFind(path);
    if (found == registered.constEnd()) {
        const std::optional<FileFace> face = registerFontFile(path);
        if (!face)
            return {};
        found = registered.insert(path, *face);
    }
    // The family alone would pick any face of it, a system one included (a book face for a
    // condensed bold file): the style name selects the file's own face, and weight and slant say
    // the same for whoever reads the font back. The stretch stays unset: the font database
    // records its faces as unstretched, so asking for the file's width would narrow the face a
    // second time by a synthetic scale; the style name already selects the condensed face.
    QFont font(found->family);
    font.setStyleName(found->styleName);
    font.setWeight(QFont::Weight(found->weight));
    font.setStyle(found->style);
    // A height of 0 or less takes the text system's usual 12.
    const double pixels = std::isfinite(height) && height > 0 ? height : 12.0;
    font.setPixelSize(std::max(1, int(std::lround(std::min(pixels, 4096.0)))));
    return font;
}

bool fontFamilyResolves(const QString &family)
{
    if (family.trimmed().isEmpty())
        return false;
    if (QFontDatabase::hasFamily(family))
        return true;
    for (const QString &substitute : QFont::substitutes(family)) {
        if (QFontDatabase::hasFamily(substitute))
            return true;
    }
    // The configuration rewrites an alias ("Sans Serif" becomes the families of sans-serif) or
    // adds the families that stand in for a name ("Helvetica" gets its metric twins). A name
    // it knows nothing of only gets the defaults every request gets.
    const QStringList families = substitutedFamilies(family);
    if (families.isEmpty())
        return false;
    if (families.first().compare(family, Qt::CaseInsensitive) != 0)
        return true;
    const QStringList unknown = substitutedFamilies(QStringLiteral("PointerShot No Such Family"));
    return families.mid(1) != unknown.mid(1);
}

} // namespace toolkit
