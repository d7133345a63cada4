#include "toolkit/TextPictures.h"
#include "PictureSupport.h"
#include "toolkit/AttributedText.h"
#include "toolkit/PictureOps.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace toolkit;
using namespace picturetest;

namespace {

// The inked pixels' bounds in the model's geometry (x from the left, y from the bottom):
// pixels whose colour differs from the background.
struct Ink
{
    int left = -1, right = -1, bottom = -1, top = -1;
    bool any() const { return left >= 0; }
};

Ink inkOf(const Picture &picture, QRgb background)
{
    Ink ink;
    for (int y = 0; y < picture.image.height(); ++y) {
        for (int x = 0; x < picture.image.width(); ++x) {
            const QRgb c = at(picture, x, y);
            const bool blank = qAlpha(background) == 0 ? qAlpha(c) == 0 : c == background;
            if (blank)
                continue;
            if (!ink.any()) {
                ink = {x, x, y, y};
                continue;
            }
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::min(ink.bottom, y);
            ink.top = std::max(ink.top, y);
        }
    }
    return ink;
}

const QFont font = pictureFont(QStringLiteral("DejaVu Sans"), 20);

} // namespace

TEST(TextPictures, textCanvasIsTheMeasuredSizeWithFractionsDropped)
{
    const QString text = QStringLiteral("Pointer 1.7");
    const QSizeF size = measureText(text, font);
    const Picture picture = textPicture(text, font, Qt::red);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size, size);
    EXPECT_EQ(picture.image.size(), QSize(int(size.width()), int(size.height())));
    const Ink ink = inkOf(picture, kClear);
    ASSERT_TRUE(ink.any());
    // The glyphs are red (premultiplied edges unpremultiply to red) and lie inside.
    for (int y = ink.bottom; y <= ink.top; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            if (qAlpha(at(picture, x, y)) == 255) {
                EXPECT_EQ(at(picture, x, y), qRgb(255, 0, 0));
            }
        }
    }
    // Nothing to draw: no picture instead of a zero-sized allocation.
    EXPECT_TRUE(textPicture(QString(), font, Qt::red).isNull());
}

TEST(TextPictures, centredTextIsCutEquallyOnBothSides)
{
    const struct
    {
        QString text;
        QSizeF size;
    } cases[] = {{QStringLiteral("HH"), {120, 60}}, {QStringLiteral("HHHHHHHHHHHHHHHH"), {60, 60}}};
    for (const auto &c : cases) {
        const Picture picture = centredTextPicture(c.text, Qt::blue, Qt::white, font, c.size);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(at(picture, 0, 0), kBlue);
        const Ink ink = inkOf(picture, kBlue);
        ASSERT_TRUE(ink.any()) << c.text.toStdString();
        const int leftGap = ink.left;
        const int rightGap = picture.image.width() - 1 - ink.right;
        EXPECT_LE(std::abs(leftGap - rightGap), 2) << c.text.toStdString();
        const int bottomGap = ink.bottom;
        const int topGap = picture.image.height() - 1 - ink.top;
        // Centred by the font's box, so the glyphs sit near the middle, not at an edge.
        EXPECT_GT(bottomGap, 10);
        EXPECT_GT(topGap, 10);
    }
}

TEST(TextPictures, offsetTextKeepsTheWholeTextAndStartsAtTheOffsets)
{
    const QString text = QStringLiteral("Hg");
    const Ink plain = inkOf(textPicture(text, font, Qt::white), kClear);
    const struct
    {
        QPointF offset;
    } cases[] = {{{0, 0}}, {{15, 0}}, {{0, 12}}, {{7, 9}}};
    for (const auto &c : cases) {
        const Picture picture = offsetTextPicture(text, font, c.offset);
        ASSERT_FALSE(picture.isNull());
        const QSizeF size = measureText(text, font);
        EXPECT_EQ(picture.size, QSizeF(size.width() + c.offset.x(), size.height() + c.offset.y()));
        const Ink ink = inkOf(picture, kClear);
        // The same glyphs, moved by the offsets and never cut at the top.
        EXPECT_NEAR(ink.left, plain.left + c.offset.x(), 1);
        EXPECT_NEAR(ink.bottom, plain.bottom + c.offset.y(), 1);
        EXPECT_NEAR(ink.top - ink.bottom, plain.top - plain.bottom, 1);
    }
}

TEST(TextPictures, textInFrameIsCentredUpAndDownAndCutEquallyWhenTaller)
{
    const QString text = QStringLiteral("H");
    const QFont big = pictureFont(QStringLiteral("DejaVu Sans"), 80);
    const Ink whole = inkOf(textPicture(text, big, Qt::white), kClear);
    const int glyphHeight = whole.top - whole.bottom + 1;
    const struct
    {
        QSizeF frame;
        bool cut;
    } cases[] = {{{100, 200}, false}, {{100, 40}, true}};
    for (const auto &c : cases) {
        const Picture picture = textInFramePicture(c.frame, text, big, Qt::white);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size, c.frame);
        const Ink ink = inkOf(picture, kClear);
        ASSERT_TRUE(ink.any());
        EXPECT_EQ(ink.left, whole.left); // drawn at the left edge
        if (c.cut) {
            EXPECT_EQ(ink.bottom, 0);
            EXPECT_EQ(ink.top, picture.image.height() - 1);
            EXPECT_LT(ink.top - ink.bottom + 1, glyphHeight);
        } else {
            // Centred at a fraction of a pixel, the antialiased edge may round away a row.
            EXPECT_NEAR(ink.top - ink.bottom + 1, glyphHeight, 1);
        }
    }
    EXPECT_TRUE(textInFramePicture(QSizeF(0, 0), text, big, Qt::white).isNull());
}

TEST(TextPictures, styledTextKeepsItsColoursInItsOwnSize)
{
    StyledText styled(
        QStringLiteral("AB"),
        {{TextAttribute::Font, font}, {TextAttribute::ForegroundColor, QColor(Qt::green)}});
    styled.addAttribute(TextAttribute::ForegroundColor, QColor(Qt::red), 1, 1);
    const QSizeF size = measureStyledText(styled);
    const Picture picture = styledTextPicture(styled, QRectF(QPointF(0, 0), size));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size, size);
    bool green = false, red = false;
    for (int y = 0; y < picture.image.height(); ++y)
        for (int x = 0; x < picture.image.width(); ++x) {
            const QRgb c = at(picture, x, y);
            green = green || c == qRgb(0, 255, 0);
            red = red || c == qRgb(255, 0, 0);
        }
    EXPECT_TRUE(green);
    EXPECT_TRUE(red);
    // A rectangle of no width draws nothing.
    EXPECT_FALSE(inkOf(styledTextPicture(styled, QRectF(0, 0, 0, size.height())), kClear).any());
}

TEST(ShapePictures, ellipseFillsItsSizeOnTransparent)
{
    const QColor translucent(255, 0, 0, 128);
    const Picture disc = ellipsePicture(QSizeF(40, 40), translucent);
    ASSERT_FALSE(disc.isNull());
    // The fill replaces pixels: the colour's own alpha, not blended.
    EXPECT_EQ(qAlpha(at(disc, 20, 20)), 128);
    const struct
    {
        int x, y;
        bool inside;
    } points[] = {{20, 20, true}, {0, 20, true}, {39, 20, true},  {20, 0, true},
                  {20, 39, true}, {0, 0, false}, {39, 39, false}, {3, 36, false}};
    for (const auto &p : points)
        EXPECT_EQ(qAlpha(at(disc, p.x, p.y)) > 0, p.inside) << p.x << ", " << p.y;

    const Picture filled = discPicture(40, Qt::red);
    ASSERT_FALSE(filled.isNull());
    EXPECT_EQ(filled.size, QSizeF(40, 40));
    for (const auto &p : points)
        EXPECT_EQ(qAlpha(at(filled, p.x, p.y)) > 0, p.inside) << "disc " << p.x << ", " << p.y;
    EXPECT_EQ(at(filled, 20, 20), qRgb(255, 0, 0));
    EXPECT_TRUE(discPicture(0.5, Qt::red).isNull());

    const Picture wide = ellipsePicture(QSizeF(60, 20), Qt::blue);
    EXPECT_EQ(at(wide, 30, 10), kBlue);
    EXPECT_EQ(qAlpha(at(wide, 2, 2)), 0);
}

TEST(ShapePictures, roundedCutoutClipsFromTheBottomLeftOrigin)
{
    const Picture source = quadrants(); // 40 x 40
    const struct
    {
        const char *name;
        QSizeF size;
        double xRadius, yRadius;
        int x, y;
        QRgb expected;
    } cases[] = {
        {"plain rectangle keeps the bottom-left quarter", {20, 20}, 0, 0, 5, 5, kBlue},
        {"plain rectangle clears the rest (top-left)", {20, 20}, 0, 0, 5, 35, kClear},
        {"plain rectangle clears the rest (bottom-right)", {20, 20}, 0, 0, 35, 5, kClear},
        {"ellipse keeps the centre", {40, 40}, 20, 20, 15, 15, kBlue},
        {"ellipse cuts each corner", {40, 40}, 20, 20, 0, 39, kClear},
        {"ellipse cuts each corner", {40, 40}, 20, 20, 39, 0, kClear},
        {"larger clip cuts only the origin corner", {80, 80}, 10, 10, 0, 0, kClear},
        {"larger clip keeps the far corner", {80, 80}, 10, 10, 39, 39, kGreen},
        {"larger clip keeps the top-left corner", {80, 80}, 10, 10, 0, 39, kRed},
    };
    for (const auto &c : cases) {
        const Picture cut = roundedCutout(source, c.size, c.xRadius, c.yRadius);
        ASSERT_FALSE(cut.isNull());
        EXPECT_EQ(cut.size, source.size);
        EXPECT_TRUE(regionIs(cut, c.x, c.y, c.x + 1, c.y + 1, c.expected)) << c.name;
    }
    EXPECT_TRUE(roundedCutout(Picture(), QSizeF(10, 10), 1, 1).isNull());
}
