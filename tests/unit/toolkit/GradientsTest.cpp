/*
 * Renders two-colour gradients as plain areas and as text fill, then samples single pixels to
 * check direction, size and transparency. Pixels are addressed with y counted from the bottom.
 * Plain areas are compared with known colours within a tolerance, while gradient text is compared
 * with the same text drawn in white, whose alpha gives the expected coverage.
 */
#include "toolkit/Gradients.h"
#include "PictureSupport.h"
#include "toolkit/TextPictures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace toolkit;
using namespace picturetest;

namespace {

::testing::AssertionResult near(QRgb found, QRgb expected, int tolerance = 3)
{
    // Each channel, alpha included, has to be within the tolerance by itself; differences are not
    // added up.
    const bool close = std::abs(qRed(found) - qRed(expected)) <= tolerance
        && std::abs(qGreen(found) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(found) - qBlue(expected)) <= tolerance
        && std::abs(qAlpha(found) - qAlpha(expected)) <= tolerance;
    if (close)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rgba(found) << " is not near " << rgba(expected);
}

} // namespace

TEST(Gradients, startAndEndFallOnTheEdgesTheAngleNames)
{
    const QGradientStops redToBlue = twoColorGradient(Qt::red, Qt::blue);
    // Angles turn counter-clockwise from a left-to-right run: 90 starts at the bottom, 180 at the
    // right edge. At 45 the colours run from the lower left corner to the upper right one, even
    // though the area is not square.
    const struct
    {
        double angle;
        QPoint start, end; // model pixels (x from the left, y from the bottom)
    } cases[] = {{0, {0, 20}, {99, 20}},
                 {90, {50, 0}, {50, 39}},
                 {180, {99, 20}, {0, 20}},
                 {270, {50, 39}, {50, 0}},
                 {45, {0, 0}, {99, 39}}};
    for (const auto &c : cases) {
        const Picture picture = gradientPicture(redToBlue, QSizeF(100, 40), c.angle);
        ASSERT_FALSE(picture.isNull());
        // The tolerance is wider than the default of 3 because an edge pixel's centre lies half a
        // pixel inside. Along 40 pixels the colour has by then moved 255 * 0.5 / 40, about 3.2.
        EXPECT_TRUE(near(at(picture, c.start.x(), c.start.y()), kRed, 6)) << c.angle;
        EXPECT_TRUE(near(at(picture, c.end.x(), c.end.y()), kBlue, 6)) << c.angle;
    }
    // Across the direction the colour does not change.
    const Picture across = gradientPicture(redToBlue, QSizeF(100, 40), 0);
    EXPECT_EQ(at(across, 30, 0), at(across, 30, 39));
}

TEST(Gradients, canvasTruncatesThePixelsAndKeepsThePoints)
{
    // 100.5 by 20.5 points give 100 by 20 whole pixels, while the picture still reports the
    // fractional size. An area without width gives a null picture.
    const Picture picture
        = gradientPicture(twoColorGradient(Qt::white, Qt::black), QSizeF(100.5, 20.5), 0);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.image.size(), QSize(100, 20));
    EXPECT_EQ(picture.size, QSizeF(100.5, 20.5));
    EXPECT_TRUE(gradientPicture(twoColorGradient(Qt::white, Qt::black), QSizeF(0, 20), 0).isNull());
    // Translucent stops keep their alpha (the fill replaces, it does not blend).
    const Picture clear = gradientPicture(
        twoColorGradient(QColor(255, 0, 0, 0), QColor(255, 0, 0, 0)), QSizeF(10, 10), 0);
    EXPECT_TRUE(regionIs(clear, 0, 0, 10, 10, kClear));
}

TEST(Gradients, textIsFilledOnlyInsideItsGlyphs)
{
    const QFont font = pictureFont(QStringLiteral("DejaVu Sans"), 40);
    const QString text = QStringLiteral("IIII");
    const Picture mask = textPicture(text, font, Qt::white);
    const Picture filled = gradientTextPicture(text, font, twoColorGradient(Qt::red, Qt::blue), 0);
    ASSERT_FALSE(filled.isNull());
    EXPECT_EQ(filled.size, measureText(text, font));
    int leftmost = -1, rightmost = -1;
    for (int y = 0; y < filled.image.height(); ++y) {
        for (int x = 0; x < filled.image.width(); ++x) {
            const int coverage = qAlpha(at(mask, x, y));
            const QRgb pixel = at(filled, x, y);
            // The gradient's coverage is the glyphs' own, transparent elsewhere.
            ASSERT_NEAR(qAlpha(pixel), coverage, 1) << x << ", " << y;
            // Only fully covered pixels are noted, because the soft edges of a glyph would weaken
            // the colours compared below.
            if (coverage == 255) {
                leftmost = leftmost < 0 ? x : leftmost;
                rightmost = x;
            }
        }
    }
    // Without a fully covered pixel leftmost would still be -1, which is no valid column for the
    // reads below.
    ASSERT_GE(leftmost, 0);
    const int row = filled.image.height() / 2;
    EXPECT_GT(qRed(at(filled, leftmost, row)), qBlue(at(filled, leftmost, row)));
    EXPECT_GT(qBlue(at(filled, rightmost, row)), qRed(at(filled, rightmost, row)));
    EXPECT_TRUE(
        gradientTextPicture(QString(), font, twoColorGradient(Qt::red, Qt::blue), 0).isNull());
}
