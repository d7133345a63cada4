#include "shell/Bundle.h"
#include "shell/PageBadge.h"
#include "toolkit/Fonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace {

// The white ink of a number drawn on black: its bounding box and its total coverage.
struct Ink
{
    QRect box;
    double total = 0;
};

Ink inkOf(const QImage &image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int level = qGray(image.pixel(x, y));
            ink.total += level / 255.0;
            if (level > 96)
                ink.box |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The text's outlines taken straight from the font file's glyphs (no font matching, no
// hinting), filled in white on black.
QImage drawnFromTheFile(const QByteArray &fontData, const QString &text, QSize size)
{
    const QRawFont raw(fontData, shell::pageBadgeFontHeight);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    double x = 4;
    for (const quint32 glyph : raw.glyphIndexesForString(text)) {
        const QList<quint32> one {glyph};
        QPainterPath path = raw.pathForGlyph(glyph);
        path.translate(x, 4 + raw.ascent());
        painter.fillPath(path, Qt::white);
        x += raw.advancesForGlyphIndexes(one).first().x();
    }
    return image;
}

} // namespace

// The page badge's font: the bundle's display font file at height 18.
TEST(BundleFont, theDisplayFontOfTheBundleHasTheHeight)
{
    const QString path
        = shell::bundleResourcePath(QStringLiteral("Univercity"), QStringLiteral("otf"));
    ASSERT_FALSE(path.isEmpty()) << "the bundle lacks fonts/Univercity.otf";
    const std::optional<QFont> font = toolkit::fontFromFile(path, 18.0);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pixelSize(), 18);
    EXPECT_TRUE(
        shell::bundleResourcePath(QStringLiteral("NoSuchFont"), QStringLiteral("otf")).isEmpty());
}

// The badge draws its number with the file's own face, not with another face of the file's
// family that the system also has: its ink matches the file's glyphs in extent and weight.
TEST(BundleFont, theBadgeDrawsTheGlyphsOfTheFile)
{
    QFile file(QStringLiteral(POINTERSHOT_SOURCE_DIR "/resources/fonts/Univercity.otf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray fontData = file.readAll();
    const std::optional<QFont> font = toolkit::fontFromFile(
        shell::bundleResourcePath(QStringLiteral("Univercity"), QStringLiteral("otf")),
        shell::pageBadgeFontHeight);
    ASSERT_TRUE(font);

    for (const char *number : {"8", "20", "14"}) {
        SCOPED_TRACE(number);
        const QString text = QString::fromLatin1(number);
        const Picture badge = shell::numberPicture(text, Qt::black, font);
        ASSERT_FALSE(badge.isNull());
        const Ink drawn = inkOf(badge.image);
        const Ink reference = inkOf(drawnFromTheFile(fontData, text, badge.image.size()));
        ASSERT_FALSE(reference.box.isEmpty());
        // Hinting may move an edge by a pixel; another face changes width and stroke weight.
        EXPECT_NEAR(drawn.box.width(), reference.box.width(), 1);
        EXPECT_NEAR(drawn.box.height(), reference.box.height(), 1);
        EXPECT_NEAR(drawn.total / reference.total, 1.0, 0.06)
            << drawn.total << " against " << reference.total;
    }
}
