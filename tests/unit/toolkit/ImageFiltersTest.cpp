#include "toolkit/ImageFilters.h"
#include "PictureSupport.h"
#include "toolkit/PictureOps.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

using namespace toolkit;
using namespace picturetest;

namespace {

// An 80 x 80 transparent picture with an opaque square of the colour over [20, 60).
Picture squareOn(const QColor &color)
{
    Picture picture = Picture::canvas(QSizeF(80, 80));
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 60; ++x)
            picture.image.setPixel(x, y, qPremultiply(color.rgba()));
    return picture;
}

Picture onePixel(QRgb colour)
{
    Picture picture = Picture::canvas(QSizeF(1, 1));
    picture.image.setPixel(0, 0, qPremultiply(colour));
    return picture;
}

constexpr double pi = std::numbers::pi;

} // namespace

TEST(HeightField, risesFromOutsideToInsideOverTheRadius)
{
    const Picture field = heightFieldFromMask(squareOn(Qt::white), 10);
    ASSERT_FALSE(field.isNull());
    EXPECT_EQ(field.size, QSizeF(80, 80));
    EXPECT_EQ(at(field, 40, 40), qRgb(255, 255, 255)); // deep inside
    EXPECT_EQ(at(field, 2, 2), qRgb(0, 0, 0)); // far outside, opaque black
    const int edge = qRed(at(field, 20, 40));
    EXPECT_NEAR(edge, 128, 20);
    EXPECT_LT(qRed(at(field, 17, 40)), edge);
    EXPECT_GT(qRed(at(field, 23, 40)), edge);

    // Without a radius the height is the mask's coverage: grey times alpha.
    const Picture sharp = heightFieldFromMask(squareOn(QColor(128, 128, 128)), 0);
    EXPECT_EQ(at(sharp, 20, 20), qRgb(128, 128, 128));
    EXPECT_EQ(at(sharp, 19, 20), qRgb(0, 0, 0));
    EXPECT_TRUE(heightFieldFromMask(Picture(), 10).isNull());
}

TEST(ShadedMaterial, normalsPickTheShadingSpot)
{
    // A 3 x 3 shading, one colour a spot: rows from the top.
    QImage spots(3, 3, QImage::Format_ARGB32_Premultiplied);
    const QRgb colours[3][3] = {{qRgb(1, 0, 0), qRgb(2, 0, 0), qRgb(3, 0, 0)},
                                {qRgb(4, 0, 0), qRgb(5, 0, 0), qRgb(6, 0, 0)},
                                {qRgb(7, 0, 0), qRgb(8, 0, 0), qRgb(9, 0, 0)}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            spots.setPixel(column, row, colours[row][column]);
    const Picture shading = Picture::fromImage(spots);

    QImage flat(11, 11, QImage::Format_ARGB32_Premultiplied);
    flat.fill(qRgb(100, 100, 100));
    QImage toRight = flat, upward = flat;
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j) {
            toRight.setPixel(i, j, qRgb(i * 25, i * 25, i * 25));
            upward.setPixel(j, i, qRgb(250 - i * 25, 250 - i * 25, 250 - i * 25));
        }
    const struct
    {
        const char *name;
        QImage field;
        QRgb expected;
    } cases[] = {{"flat: the centre", flat, colours[1][1]},
                 {"rising to the right: the left edge", toRight, colours[1][0]},
                 {"rising upward: the bottom edge", upward, colours[2][1]}};
    for (const auto &c : cases) {
        const Picture result = shadedMaterial(Picture::fromImage(c.field), shading, 100);
        ASSERT_FALSE(result.isNull()) << c.name;
        EXPECT_EQ(result.image.pixel(5, 5), c.expected) << c.name;
    }
    // A scale of 0 makes every surface flat.
    EXPECT_EQ(shadedMaterial(Picture::fromImage(toRight), shading, 0).image.pixel(5, 5),
              colours[1][1]);
    EXPECT_TRUE(shadedMaterial(Picture(), shading, 1).isNull());
}

TEST(Bloom, brightensAndSpreadsButKeepsBlack)
{
    Picture black = solidCanvas(QSizeF(20, 20), Qt::black);
    EXPECT_EQ(bloom(black, 4).image, black.image);

    const Picture grey = bloom(solidCanvas(QSizeF(60, 60), QColor(100, 100, 100)), 4);
    EXPECT_EQ(at(grey, 30, 30), qRgb(150, 150, 150)); // plus half of itself

    const Picture glow = bloom(squareOn(Qt::white), 10);
    EXPECT_EQ(at(glow, 40, 40), qRgb(255, 255, 255));
    EXPECT_GT(qAlpha(at(glow, 17, 40)), 0); // the glow spreads beyond the square
    EXPECT_EQ(qAlpha(at(glow, 2, 40)), 0); // but fades out within a few radii
    EXPECT_TRUE(bloom(Picture(), 4).isNull());
}

TEST(HueAdjust, turnsTheHueAndKeepsTheRest)
{
    const struct
    {
        QRgb input;
        double angle;
        QRgb output;
    } cases[] = {
        {qRgb(255, 0, 0), pi, qRgb(0, 255, 255)}, // red to cyan
        {qRgb(255, 0, 0), -pi, qRgb(0, 255, 255)},
        {qRgb(255, 0, 0), 2 * pi / 3, qRgb(0, 255, 0)}, // red to green
        {qRgb(0, 255, 0), 2 * pi / 3, qRgb(0, 0, 255)}, // green to blue
        {qRgb(0, 0, 255), -2 * pi / 3, qRgb(0, 255, 0)}, // back
        {qRgb(255, 0, 0), 2 * pi, qRgb(255, 0, 0)}, // a whole turn
        {qRgb(200, 100, 40), 0, qRgb(200, 100, 40)}, // 0 keeps every pixel
        {qRgb(200, 100, 40), pi, qRgb(40, 140, 200)}, // same saturation and value
        {qRgb(90, 90, 90), 1.0, qRgb(90, 90, 90)}, // grey has no hue
        {qRgba(255, 0, 0, 128), pi, qRgba(0, 255, 255, 128)},
    };
    for (const auto &c : cases) {
        const Picture result = adjustHue(onePixel(c.input), c.angle);
        ASSERT_FALSE(result.isNull());
        const QRgb found = qUnpremultiply(result.image.pixel(0, 0));
        // Translucent pixels pass through premultiplication: one unit of rounding.
        EXPECT_NEAR(qRed(found), qRed(c.output), 1) << rgba(c.input) << " by " << c.angle;
        EXPECT_NEAR(qGreen(found), qGreen(c.output), 1) << rgba(c.input) << " by " << c.angle;
        EXPECT_NEAR(qBlue(found), qBlue(c.output), 1) << rgba(c.input) << " by " << c.angle;
        EXPECT_EQ(qAlpha(found), qAlpha(c.output));
    }
    const Picture source = quadrants();
    EXPECT_EQ(adjustHue(source, 0).image, source.image);
}

TEST(Checkerboard, squaresMeetAtTheTopLeftCorner)
{
    const Picture board = checkerboard(10, 100, 45, Qt::white, Qt::black);
    ASSERT_FALSE(board.isNull());
    EXPECT_EQ(board.size, QSizeF(100, 45));
    EXPECT_EQ(board.image.size(), QSize(100, 45));
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    // Ten whole columns along the top row, the first colour at the top-left.
    for (int column = 0; column < 10; ++column)
        EXPECT_TRUE(
            regionIs(board, column * 10, 35, column * 10 + 10, 45, column % 2 == 0 ? white : black))
            << "column " << column;
    // The bottom row is only 5 points high: rows from the top 40..44.
    EXPECT_TRUE(regionIs(board, 0, 0, 10, 5, white));
    EXPECT_TRUE(regionIs(board, 0, 5, 10, 15, black));

    const Picture fine = checkerboard(2.5, 10, 10, Qt::red, Qt::blue);
    EXPECT_EQ(at(fine, 0, 9), kRed);
    EXPECT_EQ(at(fine, 3, 9), kBlue);

    for (const double width : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(checkerboard(width, 100, 45, Qt::white, Qt::black).isNull()) << width;
    EXPECT_TRUE(checkerboard(10, 0, 45, Qt::white, Qt::black).isNull());
    EXPECT_TRUE(checkerboard(10, 1e12, 45, Qt::white, Qt::black).isNull()); // too large
}
