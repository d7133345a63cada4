// The composition of cursor and glow into a capture, pixel by pixel, without X.
#include "PictureSupport.h"

#include "capture/CursorComposition.h"
#include "capture/GlowShape.h"
#include "toolkit/OuterShadow.h"

#include <QPainter>
#include <cmath>
#include <limits>

using namespace picturetest;

namespace {

// The three colours are opaque and distinct, so a pixel can be compared exactly and shows which
// layer it came from.
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kCursorBody = qRgb(0, 0, 200);
const QRgb kHotSpot = qRgb(255, 0, 255);

QImage greyCapture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(kGrey);
    return image;
}

// A cursor of the size, opaque blue, with its hot-spot pixel magenta.
capture::CursorSprite markedCursor(QSize size, QPoint hotSpot)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kCursorBody);
    // Set after the fill, which would otherwise paint over it. The hot spot must lie inside the
    // picture, or there would be no pixel to mark.
    image.setPixel(hotSpot, kHotSpot);
    return {Picture::fromImage(image), QPointF(hotSpot)};
}

// The capture's pixel x from the left, y from the bottom.
QRgb pixel(const QImage &image, int x, int y)
{
    return at(Picture::fromImage(image), x, y);
}

TEST(CursorRect, PutsTheHotSpotOnThePoint)
{
    // The hot spot counts down from the cursor's top while the rectangle's y counts up from the
    // bottom. The left edge is x - hotX and the bottom edge is y - (height - hotY): for point (10,
    // 20), size 5 x 4 and hot spot (2, 1) that is 8 and 20 - 3 = 17. Fractions and negative
    // results are kept.
    const struct
    {
        QPointF point;
        QSize size;
        QPoint hotSpot;
        QRectF expected;
    } cases[] = {
        {{10, 20}, {5, 4}, {0, 0}, {10, 16, 5, 4}}, // top-left hot spot: hangs below the point
        {{10, 20}, {5, 4}, {2, 1}, {8, 17, 5, 4}},
        {{10, 20}, {5, 4}, {4, 3}, {6, 19, 5, 4}}, // bottom-right hot spot: sits above
        {{0.5, 7.25}, {24, 24}, {12, 12}, {-11.5, -4.75, 24, 24}},
    };
    for (const auto &c : cases) {
        const QRectF rect = capture::cursorRect(c.point, markedCursor(c.size, c.hotSpot));
        EXPECT_EQ(rect, c.expected) << c.point.x() << ", " << c.point.y();
    }
}

TEST(ComposeCursor, HotSpotPixelLandsExactlyOnThePoint)
{
    const struct
    {
        QPoint point; // capture pixels from the bottom left
        QSize cursor;
        QPoint hotSpot;
    } cases[] = {
        {{10, 20}, {5, 4}, {2, 1}},
        {{30, 5}, {7, 9}, {0, 0}},
        {{1, 28}, {6, 6}, {5, 5}},
        {{39, 1}, {3, 3}, {1, 1}},
    };
    // The last two rows also overlap the border: point (1, 28) with hot spot (5, 5) starts the
    // cursor at x = -4, and the 3 x 3 cursor at (39, 1) goes past the right and bottom edges. The
    // hot-spot pixel itself stays inside in every row, so it can still be found.
    for (const auto &c : cases) {
        capture::CursorComposition composition;
        composition.cursor = markedCursor(c.cursor, c.hotSpot);
        composition.point = QPointF(c.point);
        const QImage result = capture::composeCursor(greyCapture(40, 30), composition);
        ASSERT_EQ(result.size(), QSize(40, 30));
        // The point names the pixel whose top-left corner it is: in the model's rows, the one
        // just below it.
        EXPECT_EQ(pixel(result, c.point.x(), c.point.y() - 1), kHotSpot)
            << c.point.x() << ", " << c.point.y();
        // Exactly one magenta pixel.
        int count = 0;
        for (int y = 0; y < result.height(); ++y)
            for (int x = 0; x < result.width(); ++x)
                count += result.pixel(x, y) == kHotSpot;
        // A count of one rules out a cursor that was scaled or drawn twice; the pixel check above
        // alone would not notice either.
        EXPECT_EQ(count, 1);
    }
}

TEST(ComposeCursor, CutsOffAtTheEdgeAndKeepsTheCaptureSizeAndLayout)
{
    const QImage capture = greyCapture(40, 30);
    // The points cover a cursor cut at the right and bottom, one touching the left and top edges,
    // one wholly outside, and one with coordinates beyond the range of an int. The size and format
    // must hold for each.
    const QPointF points[] = {{39, 1}, {0, 30}, {-3, -3}, {1e12, -1e12}};
    for (const QPointF point : points) {
        capture::CursorComposition composition;
        composition.cursor = markedCursor({8, 8}, {0, 0});
        composition.point = point;
        const QImage result = capture::composeCursor(capture, composition);
        EXPECT_EQ(result.size(), capture.size());
        EXPECT_EQ(result.format(), capture.format());
    }
    capture::CursorComposition composition;
    composition.cursor = markedCursor({8, 8}, {0, 0});
    // The 8 x 8 cursor hangs from (38, 2), so it spans columns 38 to 45 and rows -6 to 1. Only a 2
    // x 2 block falls inside the capture, with the hot spot at its top left, (38, 1).
    composition.point = {38, 2};
    const QImage result = capture::composeCursor(capture, composition);
    EXPECT_TRUE(regionIs(Picture::fromImage(result), 39, 0, 40, 2, kCursorBody));
    EXPECT_EQ(at(Picture::fromImage(result), 38, 0), kCursorBody);
    EXPECT_EQ(at(Picture::fromImage(result), 38, 1), kHotSpot);
    EXPECT_TRUE(regionIs(Picture::fromImage(result), 30, 2, 38, 30, kGrey));
    // The capture handed in stays as it was.
    EXPECT_TRUE(regionIs(Picture::fromImage(capture), 0, 0, 40, 30, kGrey));
}

TEST(ComposeCursor, NothingDrawnForPointsThatAreNotNumbersOrANullCursor)
{
    const QImage capture = greyCapture(20, 20);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const QPointF point : {QPointF(nan, 5), QPointF(5, inf), QPointF(-inf, -inf)}) {
        capture::CursorComposition composition;
        composition.cursor = markedCursor({4, 4}, {0, 0});
        composition.point = point;
        // The glow has values that would be drawn at a finite point, so an unchanged capture shows
        // that the bad point stops the glow as well as the cursor.
        composition.glow = capture::GlowSettings {0, 10, 1, Qt::red, Qt::green, Qt::black, 0};
        EXPECT_EQ(capture::composeCursor(capture, composition), capture);
    }
    capture::CursorComposition noCursor;
    noCursor.point = {10, 10};
    EXPECT_EQ(capture::composeCursor(capture, noCursor), capture);
    // A null capture comes back null rather than as an empty canvas.
    EXPECT_TRUE(capture::composeCursor(QImage(), noCursor).isNull());
}

TEST(ComposeCursor, HighResolutionDoublesPointAndCursorButNotTheGlowSquare)
{
    // Pointer at (100, 100) points, glow size 24.
    const QPointF point = capture::capturePoint({100, 100}, true);
    EXPECT_EQ(point, QPointF(200, 200));
    // The square is centred on the doubled point, 200 - 24 / 2 = 188, but its side stays at 24,
    // because the glow size counts in capture pixels.
    EXPECT_EQ(capture::glowSquare(point, 24), QRectF(188, 188, 24, 24));
    EXPECT_EQ(capture::capturePoint({100, 100}, false), QPointF(100, 100));

    const capture::CursorSprite drawn = capture::drawnCursor(markedCursor({10, 6}, {3, 2}), true);
    EXPECT_EQ(drawn.picture.size, QSizeF(20, 12));
    EXPECT_EQ(drawn.picture.image.size(), QSize(20, 12));
    EXPECT_EQ(drawn.hotSpot, QPointF(6, 4));
    // The doubled hot spot (6, 4) on a 20 x 12 cursor gives left 200 - 6 = 194 and bottom 200 -
    // (12 - 4) = 192. Point, size and hot spot must be doubled together, or the hot spot would
    // leave the pointer.
    EXPECT_EQ(capture::cursorRect(point, drawn), QRectF(194, 192, 20, 12));

    QImage plain(10, 6, QImage::Format_ARGB32_Premultiplied);
    plain.fill(kCursorBody);
    capture::CursorComposition composition;
    composition.cursor = {Picture::fromImage(plain), QPointF(0, 0)};
    composition.point = {10, 10};
    // With this flag composeCursor doubles point and cursor itself, so both are handed in as
    // points; passing values from capturePoint or drawnCursor would double them twice.
    composition.retina = true;
    const Picture result
        = Picture::fromImage(capture::composeCursor(greyCapture(60, 60), composition));
    // A 20 x 12 cursor hanging from (20, 20).
    EXPECT_TRUE(regionIs(result, 21, 9, 39, 19, kCursorBody));
    EXPECT_EQ(at(result, 19, 15), kGrey);
    EXPECT_EQ(at(result, 41, 15), kGrey);
    EXPECT_EQ(at(result, 25, 21), kGrey);
    EXPECT_EQ(at(result, 25, 6), kGrey);
}

// A cursor with a colour of its own in every pixel (all opaque).
QImage patternCursor(QSize size)
{
    // Sizes up to 8 x 6 keep the channels in range: red reaches 40 + 7 * 30 = 250 and green falls
    // to 200 - 5 * 40 = 0. A larger cursor would leave that range, and its colours would no longer
    // be sure to differ.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(40 + x * 30, 200 - y * 40, 17 * (x + y)));
    return image;
}

TEST(ComposeCursor, AtTwoDevicePixelsAPointOnlyCursorsInPointsAreDoubled)
{
    // The point (5, 6) in points is (10, 12) in capture pixels: in Qt's rows of a 30 x 30
    // capture, the top-left corner of pixel (10, 18). The hot-spot pixel starts there.
    const QPoint qtPoint(10, 30 - 12);
    const struct
    {
        const char *kind;
        QSize size;
        QPoint hotSpot;
        bool devicePixels;
        int drawnScale; // capture pixels a cursor pixel
    } cases[] = {
        {"catalogue cursor in points", {3, 2}, {1, 1}, false, 2},
        {"shown cursor in device pixels", {6, 4}, {3, 2}, true, 1},
    };
    for (const auto &c : cases) {
        const QImage cursor = patternCursor(c.size);
        capture::CursorComposition composition;
        composition.cursor = {Picture::fromImage(cursor), QPointF(c.hotSpot), c.devicePixels};
        composition.point = {5, 6};
        composition.retina = true;
        const QImage result = capture::composeCursor(greyCapture(30, 30), composition);
        ASSERT_EQ(result.size(), QSize(30, 30));
        // The hot spot scales with the cursor: the first row starts at (10 - 2, 18 - 2) = (8, 16),
        // the second at (10 - 3, 18 - 2) = (7, 16).
        const QPoint origin = qtPoint - c.hotSpot * c.drawnScale;
        const QRect drawn(origin, c.size * c.drawnScale);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                // The integer division maps each 2 x 2 block to one cursor pixel: with the origin
                // at 8, columns 10 and 11 both read cursor column 1. Exact equality therefore
                // demands doubling without blending between neighbours.
                const QRgb expected = drawn.contains(x, y)
                    ? cursor.pixel((x - origin.x()) / c.drawnScale, (y - origin.y()) / c.drawnScale)
                    : kGrey;
                // An assertion rather than an expectation, so that a misplaced cursor reports its
                // first wrong pixel and not hundreds of them.
                ASSERT_EQ(result.pixel(x, y), expected) << c.kind << " at " << x << ", " << y;
            }
        }
    }
}

// Settings for glow 0 with a red fill, a green outline and a blue shadow; only the three measures
// vary between the tests that use it.
capture::GlowSettings glow(double size, double outline, double shadow)
{
    return {0, size, outline, QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), shadow};
}

TEST(GlowLayer, DrawnOnlyForGlowValuesInTheCheckedRanges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The upper limits, 1024 for the size, 256 for the outline and 128 for the shadow, are
    // themselves allowed. A single value out of range, negative or not a number suppresses the
    // whole layer instead of being cut to the limit, and so does an index without a glow shape,
    // such as 16 or -1.
    const struct
    {
        capture::GlowSettings settings;
        bool drawn;
    } cases[] = {
        {glow(24, 2, 0), true},
        {glow(1024, 0, 0), true},
        {glow(24, 256, 0), true},
        {glow(24, 2, 128), true},
        {glow(1024.5, 2, 0), false},
        {glow(24, 257, 0), false},
        {glow(24, 2, 128.5), false},
        {glow(-1, 2, 0), false},
        {glow(24, -1, 0), false},
        {glow(24, 2, -1), false},
        {glow(nan, 2, 0), false},
        {glow(1e300, 1e300, 1e300), false},
        {{16, 24, 2, Qt::red, Qt::green, Qt::blue, 0}, false}, // no glow shape
        {{-1, 24, 2, Qt::red, Qt::green, Qt::blue, 0}, false},
    };
    for (const auto &c : cases) {
        const Picture layer = capture::glowLayer(c.settings);
        EXPECT_EQ(!layer.isNull(), c.drawn)
            << c.settings.glowIndex << " " << c.settings.size << " " << c.settings.outlineWidth
            << " " << c.settings.shadowSize;
    }
}

TEST(GlowLayer, ShadowSizeZeroIsTheBareShapeAndTheShadowIsOpaque)
{
    const capture::GlowSettings bare = glow(24, 2, 0);
    // The expected picture is built directly from the shape, bypassing glowLayer. Glow numbers are
    // not shape numbers, so glow 0 goes through shapeIndexOfGlow, whose optional result must hold
    // a value here.
    const Picture shape
        = glowShapePicture(*shapeIndexOfGlow(0), QSizeF(24, 24), 2, bare.fill, bare.outline);
    EXPECT_EQ(capture::glowLayer(bare).image, shape.image);
    capture::GlowSettings otherShadowColour = bare;
    // With a shadow size of zero the shadow's colour must have no effect on the result.
    otherShadowColour.shadowColor = Qt::yellow;
    EXPECT_EQ(capture::glowLayer(otherShadowColour).image, shape.image);

    capture::GlowSettings shadowed = glow(24, 2, 8);
    const Picture opaqueShadow = toolkit::outerShadow(shape, 8.0f, QColor(0, 0, 255));
    EXPECT_EQ(capture::glowLayer(shadowed).image, opaqueShadow.image);
    // The alpha of 64 is ignored: the result must equal the one for opaque blue, so a translucent
    // shadow colour does not give a fainter shadow.
    shadowed.shadowColor = QColor(0, 0, 255, 64);
    EXPECT_EQ(capture::glowLayer(shadowed).image, opaqueShadow.image);
}

TEST(ComposeCursor, GlowFillsItsSquareUnderTheCursor)
{
    capture::CursorComposition composition;
    composition.cursor = markedCursor({2, 2}, {0, 0});
    composition.point = {40, 30};
    // The first glow (a disc), no outline: 20 across, red, centred on the point.
    composition.glow = capture::GlowSettings {
        0, 20, 0, QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), 0};
    // Makes sure there is a glow to draw, so that a failure in the colour checks below points to
    // its position or order and not to an empty layer.
    ASSERT_FALSE(capture::glowLayer(*composition.glow).isNull());
    const Picture result
        = Picture::fromImage(capture::composeCursor(greyCapture(80, 60), composition));
    const QRgb red = qRgb(255, 0, 0);
    // The square spans columns 30 to 50 and rows 20 to 40. The red samples lie 5 from the centre,
    // clear of the 2 x 2 cursor at columns 40 and 41, rows 28 and 29; the grey ones lie just
    // outside the square.
    EXPECT_EQ(at(result, 35, 30), red);
    EXPECT_EQ(at(result, 45, 30), red);
    EXPECT_EQ(at(result, 40, 35), red);
    EXPECT_EQ(at(result, 40, 25), red);
    EXPECT_EQ(at(result, 28, 30), kGrey);
    EXPECT_EQ(at(result, 52, 30), kGrey);
    EXPECT_EQ(at(result, 40, 17), kGrey);
    EXPECT_EQ(at(result, 40, 43), kGrey);
    // The cursor on top, its hot spot at the point.
    EXPECT_EQ(at(result, 40, 29), kHotSpot);

    // Without a glow shape the cursor is still drawn.
    composition.glow->glowIndex = 99;
    // An index without a shape removes the glow alone, in contrast to a point that is not a
    // number, which stops the cursor too.
    const Picture noGlow
        = Picture::fromImage(capture::composeCursor(greyCapture(80, 60), composition));
    EXPECT_EQ(at(noGlow, 35, 30), kGrey);
    EXPECT_EQ(at(noGlow, 40, 29), kHotSpot);
}

} // namespace
