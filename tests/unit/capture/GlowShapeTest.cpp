// The glow shape tables and the two pictures drawn from them: the filled and outlined glow and
// the silhouette cut of a picture.
#include "capture/GlowShape.h"

#include "outline/RecordingSink.h"
#include "outline/makeBezierPath.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

const QColor fillColour(220, 30, 40);
const QColor strokeColour(20, 40, 230);

bool isColour(QRgb pixel, const QColor &colour)
{
    return pixel == colour.rgba();
}

// The outline as the picture should show it: laid into (lw, lw, W, H) with y up, then put on
// the bitmap's rows by the test's own flip.
QPainterPath expectedOutline(qint64 shapeIndex, double size, double lineWidth, int pixelHeight)
{
    const auto pair = outlineOfShapeIndex(shapeIndex);
    const QPainterPath yUp = makeBezierPath().makePath(pair->group, pair->shape,
                                                       QRectF(lineWidth, lineWidth, size, size));
    QTransform flip;
    flip.translate(0, pixelHeight);
    flip.scale(1, -1);
    return flip.map(yUp);
}

TEST(GlowShapeTables, glowItemsChooseTheirOutlines)
{
    struct Row
    {
        qint64 glow, shapeIndex, group, shape;
    };
    const Row rows[] = {
        {0, 0, 0, 0},    {1, 3, 1, 0},    {2, 1, 0, 4},    {3, 4, 1, 1},
        {4, 5, 1, 2},    {5, 6, 1, 4},    {6, 19, 4, 2},   {7, 18, 4, 1},
        {8, 43, 4, 14},  {9, 22, 4, 13},  {10, 23, 4, 15}, {11, 24, 4, 17},
        {12, 32, 4, 36}, {13, 33, 4, 37}, {14, 42, 4, 67}, {15, 41, 4, 60},
    };
    for (const Row &row : rows) {
        const std::optional<qint64> shapeIndex = shapeIndexOfGlow(row.glow);
        ASSERT_TRUE(shapeIndex) << row.glow;
        EXPECT_EQ(*shapeIndex, row.shapeIndex) << row.glow;
        EXPECT_EQ(outlineOfShapeIndex(row.shapeIndex), (OutlinePair {row.group, row.shape}))
            << row.glow;
    }
    for (qint64 outside : {qint64(-1), qint64(16), std::numeric_limits<qint64>::max()})
        EXPECT_FALSE(shapeIndexOfGlow(outside)) << outside;
}

TEST(GlowShapeTables, shapeIndexesMapToOutlines)
{
    const OutlinePair rows[] = {
        {0, 0},  {0, 4},  {0, 6},  {1, 0},  {1, 1},  {1, 2},  {1, 4},  {1, 6},  {1, 8},
        {2, 0},  {2, 1},  {2, 2},  {2, 7},  {2, 8},  {2, 9},  {3, 4},  {3, 7},  {4, 0},
        {4, 1},  {4, 2},  {4, 3},  {4, 11}, {4, 13}, {4, 15}, {4, 17}, {4, 19}, {4, 22},
        {4, 24}, {4, 26}, {4, 28}, {4, 30}, {4, 34}, {4, 36}, {4, 37}, {4, 42}, {4, 43},
        {4, 44}, {4, 51}, {4, 55}, {4, 56}, {4, 59}, {4, 60}, {4, 67}, {4, 14},
    };
    ASSERT_EQ(std::size(rows), 44u);
    for (qint64 index = 0; index < 44; ++index) {
        const std::optional<OutlinePair> pair = outlineOfShapeIndex(index);
        ASSERT_TRUE(pair) << index;
        EXPECT_EQ(*pair, rows[index]) << index;
        // Every row names a pair that has an outline.
        RecordingSink sink;
        makeBezierPath().makePath(pair->group, pair->shape, QRectF(0, 0, 10, 10), sink);
        EXPECT_GT(sink.commands.size(), 1) << index;
    }
    for (qint64 outside : {qint64(-1), qint64(44), std::numeric_limits<qint64>::min()})
        EXPECT_FALSE(outlineOfShapeIndex(outside)) << outside;
}

struct SizeCase
{
    double size, lineWidth;
    QSize pixels;
    QSizeF points;
};

TEST(GlowShapePicture, hasTheSizePlusTheOutlineOnEachSide)
{
    const SizeCase cases[] = {
        {24, 0, QSize(24, 24), QSizeF(24, 24)},        {24, 2, QSize(28, 28), QSizeF(28, 28)},
        {24, 0.25, QSize(24, 24), QSizeF(24.5, 24.5)}, {64, 3, QSize(70, 70), QSizeF(70, 70)},
        {0.5, 0.3, QSize(1, 1), QSizeF(1.1, 1.1)},
    };
    for (const SizeCase &c : cases) {
        const Picture picture
            = glowShapePicture(0, QSizeF(c.size, c.size), c.lineWidth, fillColour, strokeColour);
        ASSERT_FALSE(picture.isNull()) << c.size << " " << c.lineWidth;
        EXPECT_EQ(picture.image.size(), c.pixels) << c.size << " " << c.lineWidth;
        EXPECT_DOUBLE_EQ(picture.size.width(), c.points.width()) << c.size << " " << c.lineWidth;
        EXPECT_DOUBLE_EQ(picture.size.height(), c.points.height()) << c.size << " " << c.lineWidth;
    }
}

TEST(GlowShapePicture, impossibleSizesGiveNoPicture)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> cases[] = {
        {0, 0}, {0.4, 0.2}, {-24, 0}, {24, -1}, {nan, 0}, {24, nan}, {inf, 0}, {1e9, 0}, {24, 1e7},
    };
    for (const auto &[size, lineWidth] : cases)
        EXPECT_TRUE(
            glowShapePicture(0, QSizeF(size, size), lineWidth, fillColour, strokeColour).isNull())
            << size << " " << lineWidth;
}

TEST(GlowShapePicture, withoutALineWidthOnlyTheFillShows)
{
    const Picture picture = glowShapePicture(0, QSizeF(24, 24), 0, fillColour, strokeColour);
    int filled = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const QRgb pixel = picture.image.pixel(x, y);
            // Antialiased edges hold the fill colour at part coverage, never the stroke's blue.
            EXPECT_LE(qBlue(pixel), qAlpha(pixel) * 40 / 255 + 1) << x << "," << y;
            filled += isColour(pixel, fillColour) ? 1 : 0;
        }
    }
    EXPECT_GT(filled, 350); // most of the disc of diameter 24
}

TEST(GlowShapePicture, rectangleGetsAFrameInTheStrokeColour)
{
    const Picture picture
        = glowShapePicture(*shapeIndexOfGlow(2), QSizeF(24, 24), 2, fillColour, strokeColour);
    ASSERT_EQ(picture.image.size(), QSize(28, 28));
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < 28; ++x) {
            const bool inner = x >= 4 && x < 24 && y >= 4 && y < 24;
            EXPECT_TRUE(isColour(picture.image.pixel(x, y), inner ? fillColour : strokeColour))
                << x << "," << y;
        }
    }
}

TEST(GlowShapePicture, triangleStandsApexUp)
{
    const Picture picture
        = glowShapePicture(*shapeIndexOfGlow(1), QSizeF(64, 64), 0, fillColour, strokeColour);
    // Rows count down from the top: the apex is near row 0, the base at about row 48.
    EXPECT_TRUE(isColour(picture.image.pixel(32, 8), fillColour));
    EXPECT_EQ(qAlpha(picture.image.pixel(32, 58)), 0);
    EXPECT_EQ(qAlpha(picture.image.pixel(4, 8)), 0);
}

TEST(GlowShapePicture, everyGlowIsFilledInsideOutlinedOnItsRimAndClearOutside)
{
    const double size = 64;
    const double lineWidth = 3;
    for (qint64 glow = 0; glow < 16; ++glow) {
        const qint64 shapeIndex = *shapeIndexOfGlow(glow);
        const Picture picture
            = glowShapePicture(shapeIndex, QSizeF(size, size), lineWidth, fillColour, strokeColour);
        ASSERT_EQ(picture.image.size(), QSize(70, 70)) << glow;
        ASSERT_EQ(picture.size, QSizeF(70, 70)) << glow;

        const QPainterPath outline = expectedOutline(shapeIndex, size, lineWidth, 70);
        QPainterPathStroker widened;
        widened.setWidth(2 * lineWidth + 3);
        widened.setJoinStyle(Qt::MiterJoin);
        widened.setMiterLimit(5);
        widened.setCapStyle(Qt::FlatCap);
        const QPainterPath rimZone = widened.createStroke(outline);

        // Miter joins at sharp inner corners reach further into the fill than the widened
        // outline, so the inside is opaque everywhere and the fill colour nearly everywhere.
        int inside = 0, insideFill = 0, outside = 0;
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 70; ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                if (rimZone.contains(centre))
                    continue;
                const QRgb pixel = picture.image.pixel(x, y);
                if (outline.contains(centre)) {
                    ++inside;
                    insideFill += isColour(pixel, fillColour) ? 1 : 0;
                    EXPECT_EQ(qAlpha(pixel), 255) << glow << " inside at " << x << "," << y;
                } else {
                    ++outside;
                    EXPECT_EQ(qAlpha(pixel), 0) << glow << " outside at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(inside, 100) << glow;
        EXPECT_GE(insideFill, inside * 9 / 10) << glow;
        if (glow != 2) { // the rectangle's stroke reaches every edge
            EXPECT_GT(outside, 100) << glow;
        }

        // Pixels on the outline lie well within the stroke's half width of 3.
        for (double percent = 0.02; percent < 1; percent += 0.07) {
            const QPointF onRim = outline.pointAtPercent(percent);
            const QRgb pixel = picture.image.pixel(int(onRim.x()), int(onRim.y()));
            EXPECT_TRUE(isColour(pixel, strokeColour)) << glow << " rim at " << percent;
        }
    }
}

TEST(GlowShapePicture, shapeIndexWithoutARowIsFullyTransparent)
{
    for (qint64 shapeIndex : {qint64(-1), qint64(44)}) {
        const Picture picture
            = glowShapePicture(shapeIndex, QSizeF(24, 24), 2, fillColour, strokeColour);
        ASSERT_EQ(picture.image.size(), QSize(28, 28));
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x)
                ASSERT_EQ(qAlpha(picture.image.pixel(x, y)), 0) << shapeIndex;
    }
}

Picture solidPicture(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return {image, QSizeF(size)};
}

TEST(ShapeCut, circleCutsADiscWithASoftEdge)
{
    const Picture black = solidPicture(QSize(16, 16), Qt::black);
    const Picture disc = shapeCutPicture(*shapeIndexOfGlow(0), QSizeF(16, 16), black);
    ASSERT_EQ(disc.image.size(), QSize(16, 16));
    EXPECT_EQ(disc.size, QSizeF(16, 16));
    double area = 0;
    int partial = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = disc.image.pixel(x, y);
            EXPECT_EQ(qRed(pixel) | qGreen(pixel) | qBlue(pixel), 0);
            area += qAlpha(pixel) / 255.0;
            partial += qAlpha(pixel) > 0 && qAlpha(pixel) < 255 ? 1 : 0;
        }
    }
    EXPECT_NEAR(area, std::numbers::pi * 64, std::numbers::pi * 64 * 0.02);
    EXPECT_GT(partial, 8);
    EXPECT_EQ(qAlpha(disc.image.pixel(8, 8)), 255);
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        EXPECT_EQ(qAlpha(disc.image.pixel(corner)), 0) << corner.x() << "," << corner.y();
}

TEST(ShapeCut, aSmallerSizeKeepsOnlyTheLowerLeftOfThePicture)
{
    // Four quadrants of different colours pin the direction of the rows.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    const QColor topLeft(Qt::red), topRight(Qt::green), bottomLeft(Qt::blue),
        bottomRight(Qt::yellow);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixelColor(
                x, y, y < 16 ? (x < 16 ? topLeft : topRight) : (x < 16 ? bottomLeft : bottomRight));
    const Picture cut
        = shapeCutPicture(*shapeIndexOfGlow(2), QSizeF(16, 16), {image, QSizeF(32, 32)});
    ASSERT_EQ(cut.image.size(), QSize(32, 32));
    EXPECT_EQ(cut.size, QSizeF(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (x < 16 && y >= 16) {
                EXPECT_TRUE(isColour(cut.image.pixel(x, y), bottomLeft)) << x << "," << y;
            } else {
                EXPECT_EQ(qAlpha(cut.image.pixel(x, y)), 0) << x << "," << y;
            }
        }
    }
}

TEST(ShapeCut, shapeIndexWithoutARowCutsEverything)
{
    const Picture black = solidPicture(QSize(16, 16), Qt::black);
    for (qint64 shapeIndex : {qint64(-1), qint64(44)}) {
        const Picture cut = shapeCutPicture(shapeIndex, QSizeF(16, 16), black);
        ASSERT_EQ(cut.image.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(qAlpha(cut.image.pixel(x, y)), 0) << shapeIndex;
    }
}

TEST(ShapeCut, anEmptyPictureGivesAnEmptyPicture)
{
    EXPECT_TRUE(shapeCutPicture(0, QSizeF(16, 16), Picture {}).isNull());
}

} // namespace
