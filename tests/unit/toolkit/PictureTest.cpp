/*
 * Checks the picture primitives by drawing small pictures of flat colour and reading pixels back:
 * canvases, crops, overlays, clearing, the outer shadow and the alpha blur beneath such effects.
 * Regions and points count from the bottom-left corner and end before their upper bound, while
 * direct reads of the QImage count rows from the top. A picture carries both a size in points,
 * which may be fractional, and whole pixels, so many cases check the two separately. Impossible
 * sizes and radii are expected to come back as a null picture, in some cases with a line on
 * stderr.
 */
#include "PictureSupport.h"
#include "toolkit/OuterShadow.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/PictureOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace toolkit;
using namespace picturetest;

TEST(Canvas, pixelsAreTheTruncatedPointSize)
{
    // The fraction is dropped from the pixels but kept in the point size: 100.7 x 50.2 gives 100 x
    // 50 pixels and still reports 100.7 x 50.2. A side of 0.5 truncates to no pixels at all, so it
    // counts as empty just like zero, negative, NaN and infinite sides.
    const struct
    {
        QSizeF points;
        QSize pixels; // (0, 0): no picture
    } cases[] = {{{100.7, 50.2}, {100, 50}},
                 {{1, 1}, {1, 1}},
                 {{71.5, 71.5}, {71, 71}},
                 {{0.5, 10}, {0, 0}},
                 {{10, 0}, {0, 0}},
                 {{-5, 10}, {0, 0}},
                 {{std::numeric_limits<double>::quiet_NaN(), 10}, {0, 0}},
                 {{std::numeric_limits<double>::infinity(), 10}, {0, 0}}};
    for (const auto &c : cases) {
        const Picture picture = Picture::canvas(c.points);
        // QSize::isEmpty is true when either side is zero or less, so the (0, 0) rows end here,
        // before any pixel of a null image is read.
        if (c.pixels.isEmpty()) {
            EXPECT_TRUE(picture.isNull()) << c.points.width() << " x " << c.points.height();
            continue;
        }
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.image.size(), c.pixels);
        EXPECT_EQ(picture.size, c.points);
        EXPECT_EQ(picture.image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(qAlpha(picture.image.pixel(0, 0)), 0);
    }
}

TEST(Canvas, aSizeTooLargeToAllocateGivesNoPictureAndALogLine)
{
    // The last size, 3e9, is also beyond the range of a 32-bit int, so the limit has to be checked
    // while the size is still a double.
    for (const QSizeF size : {QSizeF(1e7, 10), QSizeF(100000, 100000), QSizeF(3e9, 3e9)}) {
        ::testing::internal::CaptureStderr();
        // Capturing has to start before this call and end before the checks, so that the log holds
        // just what this one size wrote.
        const Picture picture = solidCanvas(size, Qt::black);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(picture.isNull());
        EXPECT_NE(log.find("too large"), std::string::npos) << log;
    }
}

TEST(Canvas, solidFillKeepsTheColoursAlpha)
{
    const Picture picture = solidCanvas({100.7, 50.2}, QColor::fromRgbF(1, 0, 0, 0.5));
    ASSERT_EQ(picture.image.size(), QSize(100, 50));
    // Both opposite corners and the middle are probed; (99, 49) is the last pixel left after
    // truncation.
    for (const QPoint p : {QPoint(0, 0), QPoint(99, 49), QPoint(50, 25)}) {
        // The canvas is premultiplied, where half-transparent red is stored with a red of about
        // 128. Converting to plain ARGB32 divides the alpha out again, so red reads 255; the alpha
        // may round to 127 or 128.
        const QRgb pixel = picture.image.convertToFormat(QImage::Format_ARGB32).pixel(p);
        EXPECT_NEAR(qAlpha(pixel), 127.5, 0.5);
        EXPECT_EQ(qRed(pixel), 255);
    }
}

// The quadrant fixture pins where every operation lands: the model's bottom-left quadrant is
// the blue one at the bottom of the pixel rows.
TEST(QuadrantFixture, cropTakesTheRectangleFromTheBottomLeft)
{
    const Picture source = quadrants();
    ASSERT_EQ(source.image.size(), QSize(40, 40));
    ASSERT_TRUE(regionIs(source, 0, 0, 20, 20, kBlue));

    const struct
    {
        QRectF rect;
        QRgb colour;
    } quadrantCases[] = {{{0, 0, 20, 20}, kBlue},
                         {{20, 0, 20, 20}, kYellow},
                         {{0, 20, 20, 20}, kRed},
                         {{20, 20, 20, 20}, kGreen}};
    for (const auto &c : quadrantCases) {
        const Picture crop = copyRect(source, c.rect);
        ASSERT_EQ(crop.image.size(), QSize(20, 20));
        EXPECT_TRUE(regionIs(crop, 0, 0, 20, 20, c.colour)) << c.rect.x() << ", " << c.rect.y();
    }

    // Reaching beyond the right edge: the left half holds yellow below green, the rest is clear.
    const Picture partial = copyRect(source, {30, 10, 20, 20});
    ASSERT_EQ(partial.size, QSizeF(20, 20));
    EXPECT_TRUE(regionIs(partial, 0, 0, 10, 10, kYellow));
    EXPECT_TRUE(regionIs(partial, 0, 10, 10, 20, kGreen));
    EXPECT_TRUE(regionIs(partial, 10, 0, 20, 20, kClear));
}

TEST(QuadrantFixture, cropBeyondTheTopAndRightStaysTransparent)
{
    const Picture source = solidCanvas({120, 120}, Qt::white);
    // From 50 to the source's edge at 120 leaves 70 filled pixels each way; the crop still has its
    // full 100 x 100 size.
    const Picture crop = copyRect(source, {50, 50, 100, 100});
    ASSERT_EQ(crop.image.size(), QSize(100, 100));
    EXPECT_TRUE(regionIs(crop, 0, 0, 70, 70, qRgb(255, 255, 255)));
    EXPECT_TRUE(regionIs(crop, 70, 0, 100, 100, kClear));
    EXPECT_TRUE(regionIs(crop, 0, 70, 70, 100, kClear));
}

TEST(QuadrantFixture, overlayLandsAtItsBottomLeftPoint)
{
    const Picture base = quadrants();
    const Picture white = solidCanvas({10, 10}, Qt::white);
    const QRgb kWhite = qRgb(255, 255, 255);

    const Picture inside = overlayPicture(base, white, {5, 5});
    EXPECT_EQ(inside.size, base.size);
    EXPECT_TRUE(regionIs(inside, 5, 5, 15, 15, kWhite));
    EXPECT_TRUE(regionIs(inside, 15, 0, 20, 20, kBlue));
    EXPECT_TRUE(regionIs(inside, 0, 0, 5, 20, kBlue));
    EXPECT_TRUE(regionIs(inside, 0, 20, 20, 40, kRed));
    EXPECT_TRUE(regionIs(base, 5, 5, 15, 15, kBlue)) << "the base is left as it was";

    // The 10 x 10 square covers -5 to 5, so a 5 x 5 corner of it remains visible.
    const Picture negative = overlayPicture(base, white, {-5, -5});
    EXPECT_TRUE(regionIs(negative, 0, 0, 5, 5, kWhite));
    EXPECT_TRUE(regionIs(negative, 5, 0, 20, 5, kBlue));

    const Picture beyond = overlayPicture(base, white, {35, 35});
    EXPECT_TRUE(regionIs(beyond, 35, 35, 40, 40, kWhite));
    EXPECT_TRUE(regionIs(beyond, 20, 20, 35, 35, kGreen));

    // The overlay keeps its own orientation: its bottom-left quadrant lands at the point.
    const Picture canvas = Picture::canvas({60, 60});
    // The unequal offsets tell the axes and directions apart: the overlay leaves 15 rows free
    // below it but 60 - 55 = 5 above, so a flipped or swapped position would fail.
    const Picture placed = overlayPicture(canvas, base, {10, 15});
    EXPECT_TRUE(regionIs(placed, 10, 15, 30, 35, kBlue));
    EXPECT_TRUE(regionIs(placed, 30, 35, 50, 55, kGreen));
    EXPECT_TRUE(regionIs(placed, 0, 0, 60, 15, kClear));

    // Coordinates far outside the range of int must leave the base pixel for pixel as it was.
    EXPECT_TRUE(overlayPicture(base, white, {1e300, -1e300}).image == base.image);
}

TEST(QuadrantFixture, clearMakesTheRectangleTransparentInPlace)
{
    Picture picture = quadrants();
    clearRect(picture, {20, 0, 20, 20});
    EXPECT_TRUE(regionIs(picture, 20, 0, 40, 20, kClear));
    EXPECT_TRUE(regionIs(picture, 0, 0, 20, 20, kBlue));
    EXPECT_TRUE(regionIs(picture, 20, 20, 40, 40, kGreen));

    Picture partly = quadrants();
    // The rectangle reaches to 50, but the picture ends at 40; the part inside is cleared and the
    // L-shaped rest of the green quadrant must survive.
    clearRect(partly, {30, 30, 20, 20});
    EXPECT_TRUE(regionIs(partly, 30, 30, 40, 40, kClear));
    EXPECT_TRUE(regionIs(partly, 20, 20, 30, 40, kGreen));
    EXPECT_TRUE(regionIs(partly, 30, 20, 40, 30, kGreen));

    Picture untouched = quadrants();
    // Neither a rectangle wholly outside the picture nor one with a NaN width may touch a pixel.
    clearRect(untouched, {-1e12, -1e12, 1e6, 1e6});
    clearRect(untouched, {0, 0, std::numeric_limits<double>::quiet_NaN(), 10});
    EXPECT_TRUE(untouched.image == quadrants().image);
}

TEST(QuadrantFixture, shadowHoldsThePictureAtTheMarginUnflipped)
{
    const Picture layer = quadrants();
    // Radius 8 gives a margin of 10, so the 40 x 40 layer sits at 10 to 50 on a 60 x 60 canvas.
    const Picture shadowed = outerShadow(layer, 8, Qt::black);
    ASSERT_EQ(shadowed.size, QSizeF(60, 60));
    ASSERT_EQ(shadowed.image.size(), QSize(60, 60));
    EXPECT_TRUE(regionIs(shadowed, 10, 10, 30, 30, kBlue));
    EXPECT_TRUE(regionIs(shadowed, 30, 10, 50, 30, kYellow));
    EXPECT_TRUE(regionIs(shadowed, 10, 30, 30, 50, kRed));
    EXPECT_TRUE(regionIs(shadowed, 30, 30, 50, 50, kGreen));

    // The shadow surrounds the layer evenly: the same darkness at the middle of every side.
    const int left = qAlpha(at(shadowed, 5, 30));
    EXPECT_GT(left, 20);
    EXPECT_EQ(qRed(at(shadowed, 5, 30)), 0);
    for (const QPoint p : {QPoint(54, 30), QPoint(30, 5), QPoint(30, 54)})
        EXPECT_NEAR(qAlpha(at(shadowed, p.x(), p.y())), left, 1) << p.x() << ", " << p.y();
    EXPECT_LT(qAlpha(at(shadowed, 0, 0)), left);
    // The shadow must fade outwards: pixel 2 is farther from the layer than pixel 8.
    EXPECT_LT(qAlpha(at(shadowed, 2, 30)), qAlpha(at(shadowed, 8, 30)));
}

TEST(OuterShadow, canvasGrowsByTheMarginOnEverySide)
{
    // The margin is 1.25 times the radius and is added on both sides: radius 3 gives 3.75, so 64
    // becomes 64 + 7.5 = 71.5 points and 71 pixels.
    const struct
    {
        QSizeF points;
        QSize pixels;
        float radius;
        QSizeF canvas;
        float margin;
    } cases[] = {
        {{64, 64}, {64, 64}, 8, {84, 84}, 10},
        {{64, 64}, {64, 64}, 3, {71.5, 71.5}, 3.75f},
        {{64, 64}, {64, 64}, 0, {64, 64}, 0},
        {{100, 50}, {100, 50}, 16, {140, 90}, 20},
        // The picture's own point size counts, not its pixel density.
        {{64, 64}, {128, 128}, 8, {84, 84}, 10},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(shadowMargin(c.radius), c.margin) << c.radius;
        EXPECT_EQ(shadowCanvasSize(c.points, c.radius), c.canvas) << c.radius;
        Picture picture {QImage(c.pixels, QImage::Format_ARGB32_Premultiplied), c.points};
        // A QImage made from a size and format starts with undefined pixels, so it must be filled
        // before use.
        picture.image.fill(Qt::white);
        const Picture shadowed = outerShadow(picture, c.radius, Qt::black);
        EXPECT_EQ(shadowed.size, c.canvas) << c.radius;
        EXPECT_EQ(shadowed.image.size(), QSize(int(c.canvas.width()), int(c.canvas.height())));
    }
}

TEST(OuterShadow, placesTheLayerAtTheMargin)
{
    Picture layer = solidCanvas({64, 64}, Qt::white);
    const Picture shadowed = outerShadow(layer, 8, Qt::black);
    EXPECT_TRUE(regionIs(shadowed, 10, 10, 74, 74, qRgb(255, 255, 255)));
    // Columns 9 and 74 are the first ones outside the layer's 10 to 74, so a layer shifted or
    // widened by one pixel would show up here.
    EXPECT_NE(at(shadowed, 9, 40), qRgb(255, 255, 255));
    EXPECT_NE(at(shadowed, 74, 40), qRgb(255, 255, 255));
}

TEST(OuterShadow, radiusZeroOrLessDrawsNoShadow)
{
    // A transparent ring around an opaque middle: a shadow would darken the ring.
    Picture layer = Picture::canvas({64, 64});
    layer = overlayPicture(layer, solidCanvas({32, 32}, Qt::white), {16, 16});
    // Negative zero compares equal to zero and must take the same path.
    for (const float radius : {0.0f, -0.0f}) {
        const Picture shadowed = outerShadow(layer, radius, Qt::black);
        ASSERT_EQ(shadowed.image.size(), QSize(64, 64));
        EXPECT_TRUE(regionIs(shadowed, 0, 0, 64, 16, kClear));
        EXPECT_TRUE(regionIs(shadowed, 16, 16, 48, 48, qRgb(255, 255, 255)));
    }
    const Picture shadowed = outerShadow(layer, 4, Qt::black);
    // Radius 4 moves the square to 21 to 53, so this point lies in the layer's transparent ring. A
    // shadow there shows that it follows the opaque pixels, not the layer's outline.
    EXPECT_GT(qAlpha(at(shadowed, 37, 19)), 0) << "two pixels below the square";
}

TEST(OuterShadow, colourAndItsAlphaTintTheShadow)
{
    const Picture layer = solidCanvas({20, 20}, Qt::white);
    const Picture full = outerShadow(layer, 8, QColor::fromRgbF(1, 0, 0, 1));
    const Picture half = outerShadow(layer, 8, QColor::fromRgbF(1, 0, 0, 0.5));
    const QRgb strong = at(full, 5, 20);
    const QRgb weak = at(half, 5, 20);
    // The colour stays pure red however faint the shadow is; only its alpha carries the strength,
    // and halving the colour's alpha halves it.
    EXPECT_EQ(qRed(strong), 255);
    EXPECT_EQ(qGreen(strong), 0);
    EXPECT_NEAR(qAlpha(weak), qAlpha(strong) / 2.0, 1.5);
}

TEST(OuterShadow, impossibleRadiiGiveNoPicture)
{
    const Picture layer = solidCanvas({20, 20}, Qt::white);
    EXPECT_TRUE(outerShadow(layer, std::numeric_limits<float>::quiet_NaN(), Qt::black).isNull());
    EXPECT_TRUE(outerShadow(layer, std::numeric_limits<float>::infinity(), Qt::black).isNull());
    ::testing::internal::CaptureStderr();
    // The margin would be 1.25e9, which makes the canvas about 2.5e9 points wide, more than an int
    // can hold.
    EXPECT_TRUE(outerShadow(layer, 1e9f, Qt::black).isNull());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("too large"), std::string::npos);
    // A negative radius shrinks the canvas: by the same rule 20 - 2 * 125 = -230, which leaves no
    // picture.
    EXPECT_TRUE(outerShadow(layer, -100, Qt::black).isNull());
    EXPECT_TRUE(outerShadow(Picture(), 8, Qt::black).isNull());
}

TEST(GaussianBlur, keepsTheAmountAndSpreadsEvenly)
{
    // The opaque 5 x 5 block is centred on pixel 20, with 18 empty pixels on every side so that
    // the blur has room to spread without losing anything at the edges.
    QImage block(41, 41, QImage::Format_Alpha8);
    block.fill(0);
    for (int y = 18; y < 23; ++y)
        for (int x = 18; x < 23; ++x)
            block.scanLine(y)[x] = 255;
    const QImage blurred = gaussianBlurAlpha(block, 2.0);
    int sum = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            sum += blurred.constScanLine(y)[x];
    // Blurring moves alpha about but must keep its total of 6375; integer division makes the
    // tolerance 127, about two percent, for rounding in each pixel.
    EXPECT_NEAR(sum, 25 * 255, 25 * 255 / 50);
    // Columns 15 and 25 are both 5 from the centre, and the next check compares a row with a
    // column, so the spread is the same left and right and along both axes.
    EXPECT_EQ(blurred.constScanLine(20)[15], blurred.constScanLine(20)[25]);
    EXPECT_EQ(blurred.constScanLine(15)[20], blurred.constScanLine(20)[15]);
    EXPECT_GT(blurred.constScanLine(20)[20], blurred.constScanLine(20)[23]);
    EXPECT_GT(blurred.constScanLine(20)[23], blurred.constScanLine(20)[26]);
    // An amount of zero must return the input unchanged.
    EXPECT_TRUE(gaussianBlurAlpha(block, 0) == block);
}
