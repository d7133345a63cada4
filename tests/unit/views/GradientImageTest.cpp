// The gradient pictures: stop texts, the axis at an angle and the rendered colours.
#include <gtest/gtest.h>

#include <cmath>

#include "views/GradientBackground.h"

using views::ColorStop;

namespace {

// Builds a stop from texts, as stopColor() takes them: colour channels on a scale of 0 to 255,
// alpha in percent and position as a fraction of the axis.
ColorStop stop(const char *red, const char *green, const char *blue, const char *alpha,
               const char *position)
{
    return {
        {"red", red}, {"green", green}, {"blue", blue}, {"alpha", alpha}, {"position", position}};
}

// A pixel's channels, for comparison with a tolerance of one step of rounding.
void expectPixel(const QImage &image, int x, int y, int r, int g, int b, int tolerance = 1)
{
    const QColor c = image.pixelColor(x, y);
    EXPECT_NEAR(c.red(), r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.green(), g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.blue(), b, tolerance) << "at " << x << "," << y;
    // Alpha gets no tolerance: the rendered stops all have alpha 100, so blending them must stay
    // fully opaque.
    EXPECT_EQ(c.alpha(), 255) << "at " << x << "," << y;
}

TEST(GradientImage, StopTextsBecomeColoursAndLocations)
{
    struct Case
    {
        ColorStop stop;
        views::StopColor expected;
    };
    // Expected values are divided in single precision and then widened, because the checks below
    // compare exactly. A plain 173 / 255.0 would differ from double(173 / 255.0f) in its last
    // digits.
    const Case cases[] = {
        {stop("255", "173", "0", "100", "0.000000"), {1.0, double(173 / 255.0f), 0, 1.0, 0}},
        {stop("0", "0", "10", "100", "0.0f"), {0, 0, double(10 / 255.0f), 1.0, 0}},
        {stop("25", "25", "25", "50", "1.000000"),
         {double(25 / 255.0f), double(25 / 255.0f), double(25 / 255.0f), double(0.5f), 1.0}},
        {stop("210", "234", "252", "100", "0.500405"),
         {double(210 / 255.0f), double(234 / 255.0f), double(252 / 255.0f), 1.0,
          double(0.500405f)}},
        // Whole numbers are read from the leading part; no number reads as 0.
        {stop("70.9", "12abc", "", "x", "0.75 "),
         {double(70 / 255.0f), double(12 / 255.0f), 0, 0, 0.75}},
    };
    for (const Case &c : cases) {
        const views::StopColor color = views::stopColor(c.stop);
        EXPECT_EQ(color.red, c.expected.red) << c.stop.value("red").toStdString();
        EXPECT_EQ(color.green, c.expected.green) << c.stop.value("green").toStdString();
        EXPECT_EQ(color.blue, c.expected.blue) << c.stop.value("blue").toStdString();
        EXPECT_EQ(color.alpha, c.expected.alpha) << c.stop.value("alpha").toStdString();
        EXPECT_EQ(color.location, c.expected.location) << c.stop.value("position").toStdString();
    }
    // The single-precision values, widened.
    EXPECT_EQ(views::stopColor(stop("0", "0", "0", "0", "0.451871")).location, double(0.451871f));
    // 0.451871 has no exact binary form, so its float and double values differ. This fails if the
    // position is ever parsed straight to double; a value such as 0.75 could not tell the two
    // apart.
    EXPECT_NE(views::stopColor(stop("0", "0", "0", "0", "0.451871")).location, 0.451871);
}

TEST(GradientImage, AxisRunsFromTheFarthestCornerAgainstTheAngleToTheOneAlongIt)
{
    struct Case
    {
        // Degrees, counterclockwise with y growing upward: 0 points right and 90 points up, from y
        // 0 to y 50.
        double angle;
        QPointF start, end;
    };
    const QSizeF size(100, 50);
    // On a 100 by 50 area the axis passes through the centre, 100 long at angle 0 and 50 long at
    // 90. The angles -90 and 270 must give the same axis.
    const Case cases[] = {
        {0, {0, 25}, {100, 25}},  {90, {50, 0}, {50, 50}},  {180, {100, 25}, {0, 25}},
        {270, {50, 50}, {50, 0}}, {-90, {50, 50}, {50, 0}},
    };
    for (const Case &c : cases) {
        const views::GradientAxis axis = views::gradientAxis(size, c.angle);
        EXPECT_NEAR(axis.start.x(), c.start.x(), 1e-9) << c.angle;
        EXPECT_NEAR(axis.start.y(), c.start.y(), 1e-9) << c.angle;
        EXPECT_NEAR(axis.end.x(), c.end.x(), 1e-9) << c.angle;
        EXPECT_NEAR(axis.end.y(), c.end.y(), 1e-9) << c.angle;
    }

    // At 78 degrees the bottom-left corner is location 0 and the top-right corner location 1.
    const views::GradientAxis axis = views::gradientAxis(size, 78);
    const QPointF along = axis.end - axis.start;
    // Projects a point onto the axis: the dot product with the axis, divided by its squared
    // length, is 0 at the start and 1 at the end. Points on a line perpendicular to the axis share
    // one location.
    const auto location = [&](QPointF p) {
        const QPointF d = p - axis.start;
        return (d.x() * along.x() + d.y() * along.y())
            / (along.x() * along.x() + along.y() * along.y());
    };
    EXPECT_NEAR(std::atan2(along.y(), along.x()) * 180 / M_PI, 78, 1e-9);
    EXPECT_NEAR(location({0, 0}), 0, 1e-12);
    EXPECT_NEAR(location({100, 50}), 1, 1e-12);
    // The other two corners fall in between. The axis is 100 * cos 78 + 50 * sin 78, about 69.7
    // long, so the bottom-right corner lies at 20.8 / 69.7, about 0.30, and the top-left at about
    // 0.70.
    EXPECT_GT(location({100, 0}), 0);
    EXPECT_LT(location({0, 50}), 1);
}

TEST(GradientImage, LeftToRightAtAngleZero)
{
    const QList<ColorStop> stops {stop("0", "0", "10", "100", "0.0f"),
                                  stop("0", "0", "30", "100", "1.000000")};
    const Picture picture = views::createGradientImage(stops, QSizeF(400, 10), 0);
    ASSERT_EQ(picture.image.size(), QSize(400, 10));
    expectPixel(picture.image, 0, 5, 0, 0, 10);
    expectPixel(picture.image, 399, 5, 0, 0, 30);
    // Column 200 of 400 is halfway, so blue is 10 + 20 * 0.5 = 20. The first and last rows must
    // agree, as angle 0 leaves no change along y.
    expectPixel(picture.image, 200, 0, 0, 0, 20);
    expectPixel(picture.image, 200, 9, 0, 0, 20);
}

TEST(GradientImage, TopToBottomAtAngle270WithAMiddleStop)
{
    const QList<ColorStop> stops {stop("127", "127", "127", "100", "0.000000"),
                                  stop("0", "0", "0", "100", "0.75"),
                                  stop("25", "25", "25", "100", "1.000000")};
    const Picture picture = views::createGradientImage(stops, QSizeF(20, 400), 270);
    ASSERT_EQ(picture.image.size(), QSize(20, 400));
    expectPixel(picture.image, 10, 0, 127, 127, 127);
    // The stop at 0.75 falls on row 300 of 400.
    expectPixel(picture.image, 10, 300, 0, 0, 0);
    expectPixel(picture.image, 10, 399, 25, 25, 25);
    // Row 150 is location 0.375, halfway between the stops at 0 and 0.75. Grey 127 fading to 0
    // gives 63.5 there, hence the wider tolerance.
    expectPixel(picture.image, 10, 150, 63, 63, 63, 2);
}

TEST(GradientImage, AngleNinetyPutsTheFirstColourAlongTheBottomEdge)
{
    // y grows upward in the model: the first stop lies on the last pixel row.
    const QList<ColorStop> stops {stop("255", "0", "0", "100", "0"),
                                  stop("0", "0", "255", "100", "1")};
    const Picture picture = views::createGradientImage(stops, QSizeF(30, 100), 90);
    // Over 100 rows the colour moves about 2.55 a row, so an end row can miss the pure stop colour
    // by that much; the tolerance of 3 covers it.
    expectPixel(picture.image, 15, 99, 255, 0, 0, 3);
    expectPixel(picture.image, 15, 0, 0, 0, 255, 3);
}

TEST(GradientImage, ColourIsConstantAcrossTheAxis)
{
    const QList<ColorStop> stops {stop("28", "117", "223", "100", "0.000000"),
                                  stop("28", "150", "223", "100", "0.451871"),
                                  stop("115", "200", "223", "100", "1.000000")};
    const QSizeF size(300, 200);
    const Picture picture = views::createGradientImage(stops, size, 78);
    ASSERT_FALSE(picture.isNull());
    // The corners carry the first and last colours (bottom-left is the last row's first pixel).
    expectPixel(picture.image, 0, 199, 28, 117, 223, 2);
    expectPixel(picture.image, 299, 0, 115, 200, 223, 2);
    // Two points on one line across the axis, in model coordinates.
    const double radians = 78 * M_PI / 180;
    // A unit vector at right angles to the axis direction (cos, sin). Moving along it leaves the
    // location, and so the colour, unchanged.
    const QPointF across(-std::sin(radians), std::cos(radians));
    const QPointF centre(150, 100);
    for (double offset : {-60.0, 40.0}) {
        const QPointF model = centre + across * offset;
        // Model y grows upward and image rows grow downward, so y is taken from the height of 200.
        // For offset -60 the model point is about (208.7, 87.5), which reads pixel (208, 112).
        const QColor a = picture.image.pixelColor(int(centre.x()), int(200 - centre.y()));
        const QColor b = picture.image.pixelColor(int(model.x()), int(200 - model.y()));
        // Cutting the coordinates to whole pixels shifts a point slightly off the line, hence the
        // tolerance. Blue is left out because all three stops have 223.
        EXPECT_NEAR(a.red(), b.red(), 2) << offset;
        EXPECT_NEAR(a.green(), b.green(), 2) << offset;
    }
}

TEST(GradientImage, PictureKeepsItsFractionalPointSize)
{
    const QList<ColorStop> stops {stop("0", "0", "10", "100", "0"),
                                  stop("0", "0", "30", "100", "1")};
    const Picture picture = views::createGradientImage(stops, QSizeF(640.7, 480.2), 0);
    // The size in points keeps its fraction while the pixel image is cut down to whole numbers:
    // 640.7 becomes 640, where rounding would give 641.
    EXPECT_EQ(picture.size, QSizeF(640.7, 480.2));
    EXPECT_EQ(picture.image.size(), QSize(640, 480));
}

TEST(GradientImage, SizesWithoutPixelsGiveNoPicture)
{
    const QList<ColorStop> stops {stop("0", "0", "10", "100", "0"),
                                  stop("0", "0", "30", "100", "1")};
    // A width of 0.5 is positive but cuts to zero pixels. Infinity and NaN have no pixel count at
    // all, and 1e9 by 1e9 would need 1e18 pixels, so these must also give a null picture.
    for (const QSizeF size : {QSizeF(0, 0), QSizeF(100, 0), QSizeF(0.5, 100), QSizeF(-10, 10),
                              QSizeF(qInf(), 10), QSizeF(qQNaN(), 10), QSizeF(1e9, 1e9)})
        EXPECT_TRUE(views::createGradientImage(stops, size, 0).isNull()) << size.width();
}

} // namespace
