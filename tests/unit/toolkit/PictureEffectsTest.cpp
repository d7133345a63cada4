#include "toolkit/PictureEffects.h"
#include "PictureSupport.h"
#include "toolkit/PictureOps.h"
#include "toolkit/TextPictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace toolkit;
using namespace picturetest;

namespace {

// A 40 x 40 picture: the quadrants with a transparent hole at the bottom-left 10 x 10.
Picture quadrantsWithHole()
{
    Picture picture = quadrants();
    for (int y = 30; y < 40; ++y)
        for (int x = 0; x < 10; ++x)
            picture.image.setPixel(x, y, 0);
    return picture;
}

// The four corner pixels of the model, as seen in the picture: bottom-left, bottom-right,
// top-left, top-right.
std::array<QRgb, 4> corners(const Picture &p)
{
    const int r = p.image.width() - 1;
    const int t = p.image.height() - 1;
    return {at(p, 0, 0), at(p, r, 0), at(p, 0, t), at(p, r, t)};
}

} // namespace

TEST(Border, framesThePictureAndKeepsItsTransparency)
{
    const Picture source = quadrantsWithHole();
    const struct
    {
        double x, y;
    } cases[] = {{0, 0}, {5, 3}};
    for (const auto &c : cases) {
        const Picture framed = borderPicture(source, c.x, c.y, Qt::black);
        ASSERT_FALSE(framed.isNull());
        EXPECT_EQ(framed.size, QSizeF(40 + 2 * c.x, 40 + 2 * c.y));
        const int bx = int(c.x), by = int(c.y);
        // The picture sits at (x border, y border); its hole stays transparent (copied, not
        // blended over the border colour).
        EXPECT_TRUE(regionIs(framed, bx, by, bx + 10, by + 10, kClear));
        EXPECT_TRUE(regionIs(framed, bx + 10, by, bx + 20, by + 20, kBlue));
        EXPECT_TRUE(regionIs(framed, bx + 20, by + 20, bx + 40, by + 40, kGreen));
        EXPECT_TRUE(regionIs(framed, 0, 0 + by + 20, bx, by + 40, qRgb(0, 0, 0)));
        EXPECT_TRUE(regionIs(framed, bx, 0, bx + 40, by, qRgb(0, 0, 0)));
    }
    EXPECT_TRUE(borderPicture(Picture(), 2, 2, Qt::black).isNull()); // logs "Invalid Image"
    // Borders too large to allocate give no picture (and a log line), not a failed allocation.
    EXPECT_TRUE(borderPicture(source, 1e9, 1, Qt::black).isNull());
    EXPECT_TRUE(
        borderPicture(source, 1, std::numeric_limits<double>::infinity(), Qt::black).isNull());
}

TEST(Watermark, textLandsAtTheCornerMargins)
{
    const QFont font = pictureFont(QStringLiteral("DejaVu Sans"), 14);
    const QString text = QStringLiteral("Mark");
    const QSizeF textSize = measureText(text, font);
    // Where the text's box goes, bottom-left corner, for a 200 x 100 picture and margins 10.
    const struct
    {
        qint64 corner;
        QPointF point;
    } cases[] = {{1, {10, 100 - textSize.height() - 10}},
                 {2, {200 - textSize.width() - 10, 100 - textSize.height() - 10}},
                 {3, {10, 10}},
                 {4, {200 - textSize.width() - 10, 10}}};
    for (const auto &c : cases) {
        Picture marked = solidCanvas(QSizeF(200, 100), Qt::black);
        ASSERT_TRUE(drawWatermark(marked, text, QPointF(10, 10), Qt::white, font, c.corner));
        Picture expected = solidCanvas(QSizeF(200, 100), Qt::black);
        drawTextAt(expected, text, font, Qt::white, c.point);
        EXPECT_EQ(marked.image, expected.image) << "corner " << c.corner;
        EXPECT_NE(marked.image, solidCanvas(QSizeF(200, 100), Qt::black).image);
    }
    for (const qint64 corner : {0, 5, -1}) {
        Picture untouched = solidCanvas(QSizeF(200, 100), Qt::black);
        EXPECT_FALSE(drawWatermark(untouched, text, QPointF(10, 10), Qt::white, font, corner));
        EXPECT_EQ(untouched.image, solidCanvas(QSizeF(200, 100), Qt::black).image);
    }
}

TEST(CropInto, theSizeDecidesWhatIsKept)
{
    const Picture source = quadrants();
    const Picture larger = cropInto(source, QRectF(0, 0, 20, 20), QSizeF(30, 30));
    ASSERT_FALSE(larger.isNull());
    EXPECT_EQ(larger.size, QSizeF(30, 30));
    EXPECT_TRUE(regionIs(larger, 0, 0, 20, 20, kBlue));
    // Only the rectangle is taken: the picture beyond it does not fill the extra space.
    EXPECT_TRUE(regionIs(larger, 20, 0, 30, 30, kClear));
    EXPECT_TRUE(regionIs(larger, 0, 20, 30, 30, kClear));

    const Picture smaller = cropInto(source, QRectF(20, 20, 20, 20), QSizeF(10, 5));
    EXPECT_EQ(smaller.size, QSizeF(10, 5));
    EXPECT_TRUE(regionIs(smaller, 0, 0, 10, 5, kGreen));

    const Picture beyond = cropInto(source, QRectF(30, 30, 20, 20), QSizeF(20, 20));
    EXPECT_TRUE(regionIs(beyond, 0, 0, 10, 10, kGreen));
    EXPECT_TRUE(regionIs(beyond, 10, 0, 20, 20, kClear));
}

TEST(Rotation, turnsAboutTheCentreOnTheBoundingBox)
{
    const Picture source = quadrants();
    const Picture same = rotatedPicture(source, 0);
    EXPECT_EQ(same.size, source.size);
    EXPECT_EQ(same.image, source.image);

    Picture wide = solidCanvas(QSizeF(40, 20), Qt::blue);
    const Picture quarter = rotatedPicture(wide, 90);
    EXPECT_EQ(quarter.size, QSizeF(20, 40));
    EXPECT_EQ(quarter.image.size(), QSize(20, 40));

    // A quarter turn counter-clockwise moves the bottom-left quadrant (blue) to the bottom
    // right, the top-left (red) to the bottom left.
    const Picture turned = rotatedPicture(source, 90);
    EXPECT_EQ(corners(turned), (std::array<QRgb, 4> {kRed, kBlue, kGreen, kYellow}));
    const Picture half = rotatedPicture(source, 180);
    EXPECT_EQ(corners(half), (std::array<QRgb, 4> {kGreen, kRed, kYellow, kBlue}));

    EXPECT_TRUE(rotatedPicture(source, std::numeric_limits<float>::quiet_NaN()).isNull());

    const Picture diagonal = rotatedPicture(solidCanvas(QSizeF(40, 40), Qt::blue), 45);
    EXPECT_NEAR(diagonal.size.width(), 40 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(at(diagonal, 0, 0), kClear); // the corners stay transparent
    EXPECT_EQ(at(diagonal, 28, 28), kBlue);
}

TEST(Overlays, placeThePartOfTheOverlayTheSizeOfTheBase)
{
    const Picture base = solidCanvas(QSizeF(100, 100), Qt::white);
    const Picture big = Picture::fromImage(
        quadrants().image.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // Centred: the overlay's part (0, 0, 100, 100) at (-50, -50), so the base's bottom-left
    // quarter shows the overlay's part (50, 50, 50, 50), the rest stays the base.
    const Picture centred = overlayCentred(base, big);
    EXPECT_EQ(centred.size, base.size);
    EXPECT_TRUE(regionIs(centred, 0, 0, 50, 50, kBlue));
    EXPECT_TRUE(regionIs(centred, 50, 0, 100, 100, qRgb(255, 255, 255)));
    EXPECT_TRUE(regionIs(centred, 0, 50, 50, 100, qRgb(255, 255, 255)));

    const Picture small = quadrants(); // 40 x 40 on 100 x 100
    const Picture middle = overlayCentred(base, small);
    EXPECT_TRUE(regionIs(middle, 30, 30, 50, 50, kBlue));
    EXPECT_TRUE(regionIs(middle, 50, 50, 70, 70, kGreen));

    const Picture atX = overlayAtX(base, small, 5);
    EXPECT_TRUE(regionIs(atX, 5, 30, 25, 50, kBlue));
    EXPECT_TRUE(regionIs(atX, 0, 30, 5, 70, qRgb(255, 255, 255)));
}

TEST(Overlays, fileOverlayUsesTheFilesPictureAndRejectsNone)
{
    const QString path = testsupport::fixturePath(QStringLiteral("toolkit/quadrants.png"));
    const Picture base = solidCanvas(QSizeF(10, 10), Qt::black);
    const Picture dot = solidCanvas(QSizeF(2, 2), Qt::white);
    const Picture result = overlayOnFilePicture(path, base, dot, QPointF(20, 20));
    ASSERT_FALSE(result.isNull());
    EXPECT_EQ(result.size, QSizeF(40, 40));
    EXPECT_TRUE(regionIs(result, 0, 0, 10, 10, qRgb(0, 0, 0)));
    EXPECT_TRUE(regionIs(result, 20, 20, 22, 22, qRgb(255, 255, 255)));
    EXPECT_TRUE(regionIs(result, 30, 30, 40, 40, kGreen));
    EXPECT_TRUE(overlayOnFilePicture(QStringLiteral("/nonexistent/x.png"), base, dot, {}).isNull());
}

TEST(Stacking, heightAddsUpAndTheTallerPictureGivesTheWidth)
{
    const struct
    {
        QSizeF lower, upper, result;
    } cases[] = {{{100, 50}, {200, 20}, {100, 70}},
                 {{100, 20}, {200, 50}, {200, 70}},
                 {{100, 30}, {60, 30}, {60, 60}}};
    for (const auto &c : cases) {
        const Picture stacked
            = stackedPicture(solidCanvas(c.lower, Qt::blue), solidCanvas(c.upper, Qt::red));
        ASSERT_FALSE(stacked.isNull());
        EXPECT_EQ(stacked.size, c.result);
        const int h1 = int(c.lower.height());
        EXPECT_TRUE(regionIs(stacked, 0, 0, 1, h1, kBlue));
        EXPECT_TRUE(regionIs(stacked, 0, h1, 1, int(c.result.height()), kRed));
    }
}

TEST(Shadows, dropShadowFallsAQuarterOfTheRadiusBelow)
{
    const Picture square = solidCanvas(QSizeF(20, 20), Qt::blue);
    const Picture shadowed = dropShadow(square, 8, Qt::black);
    ASSERT_FALSE(shadowed.isNull());
    EXPECT_EQ(shadowed.size, QSizeF(40, 40)); // margins of 10 on every side
    EXPECT_TRUE(regionIs(shadowed, 10, 10, 30, 30, kBlue));
    // The shadow is 2 points lower: darker below the square than above it.
    const int below = qAlpha(at(shadowed, 20, 7));
    const int above = qAlpha(at(shadowed, 20, 32));
    EXPECT_GT(below, above);
    // The moved shadow spans 8..28: rows 5 and 30 lie 2.5 points outside it on either side.
    EXPECT_EQ(qAlpha(at(shadowed, 20, 5)), qAlpha(at(shadowed, 20, 30)));
    EXPECT_EQ(qAlpha(at(shadowed, 5, 20)), qAlpha(at(shadowed, 34, 20)));
    EXPECT_TRUE(dropShadow(Picture(), 8, Qt::black).isNull());
}

TEST(Mirroring, everyFlipMovesTheQuadrantsAsSaid)
{
    const Picture source = quadrants();
    using Corners = std::array<QRgb, 4>; // bottom-left, bottom-right, top-left, top-right
    const struct
    {
        const char *name;
        Picture picture;
        Corners corners;
    } cases[] = {
        {"mirror left to right", mirroredPicture(source, true), {kYellow, kBlue, kGreen, kRed}},
        {"mirror top to bottom", mirroredPicture(source, false), {kRed, kGreen, kBlue, kYellow}},
        {"factors -1, -1", scaledFlip(source, -1, -1), {kGreen, kRed, kYellow, kBlue}},
        {"factors -1, 1", scaledFlip(source, -1, 1), {kYellow, kBlue, kGreen, kRed}},
        {"factors 1, -1", scaledFlip(source, 1, -1), {kRed, kGreen, kBlue, kYellow}},
        {"factors 1, 1", scaledFlip(source, 1, 1), {kBlue, kYellow, kRed, kGreen}},
    };
    for (const auto &c : cases) {
        ASSERT_FALSE(c.picture.isNull()) << c.name;
        EXPECT_EQ(c.picture.size, source.size) << c.name;
        EXPECT_EQ(corners(c.picture), c.corners) << c.name;
    }
    // A factor of one half keeps the model's origin: the picture shrinks to the bottom left.
    const Picture halved = scaledFlip(source, 0.5, 0.5);
    EXPECT_TRUE(regionIs(halved, 0, 0, 10, 10, kBlue));
    EXPECT_TRUE(regionIs(halved, 25, 25, 40, 40, kClear));
}

// Every pixel of a pattern in which no two pixels are alike lands exactly where the mirror or
// turn sends it: no column shifted, no edge repeated, no colour blended.
TEST(Mirroring, everyPixelOfAOnePixelPatternLandsWhereItBelongs)
{
    constexpr int w = 50, h = 40;
    QImage pattern(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pattern.setPixel(x, y, qRgb(x * 5, y * 6, (x * 7 + y * 13) % 256));
    const Picture source = Picture::fromImage(pattern);
    // Each case: the result, and for a pixel (column, row from the top) of the result the pixel
    // of the source it must hold.
    using Origin = std::function<QPoint(int x, int y)>;
    const struct
    {
        const char *name;
        Picture picture;
        QSize size;
        Origin origin;
    } cases[] = {
        {"factors -1, 1",
         scaledFlip(source, -1, 1),
         {w, h},
         [](int x, int y) { return QPoint(w - 1 - x, y); }},
        {"factors 1, -1",
         scaledFlip(source, 1, -1),
         {w, h},
         [](int x, int y) { return QPoint(x, h - 1 - y); }},
        {"factors -1, -1",
         scaledFlip(source, -1, -1),
         {w, h},
         [](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); }},
        {"factors 1, 1",
         scaledFlip(source, 1, 1),
         {w, h},
         [](int x, int y) { return QPoint(x, y); }},
        {"half turn",
         rotatedPicture(source, 180),
         {w, h},
         [](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); }},
        {"half turn the other way",
         rotatedPicture(source, -180),
         {w, h},
         [](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); }},
        // Counter-clockwise: the source's right column becomes the top row.
        {"quarter turn",
         rotatedPicture(source, 90),
         {h, w},
         [](int x, int y) { return QPoint(w - 1 - y, x); }},
        {"three quarter turn",
         rotatedPicture(source, 270),
         {h, w},
         [](int x, int y) { return QPoint(y, h - 1 - x); }},
        {"mirror left to right",
         mirroredPicture(source, true),
         {w, h},
         [](int x, int y) { return QPoint(w - 1 - x, y); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.picture.image.size(), c.size);
        int wrong = 0;
        for (int y = 0; y < c.size.height(); ++y) {
            for (int x = 0; x < c.size.width(); ++x) {
                const QPoint from = c.origin(x, y);
                if (c.picture.image.pixel(x, y) != pattern.pixel(from))
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << c.size.width() * c.size.height() << " pixels";
    }
}

TEST(PictureData, tiffDataReadsBackAsThePicture)
{
    const Picture source = quadrantsWithHole();
    const QByteArray data = tiffData(source);
    ASSERT_FALSE(data.isEmpty());
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "tiff");
    const QImage back = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(back, source.image);
    EXPECT_TRUE(tiffData(Picture()).isEmpty());
}

TEST(Snapshot, widgetAndChildrenAtTheFrameSize)
{
    QWidget widget;
    widget.resize(60, 30);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::red);
    widget.setPalette(palette);
    auto *child = new QWidget(&widget);
    child->setGeometry(0, 0, 20, 10); // the top-left corner
    child->setAutoFillBackground(true);
    palette.setColor(QPalette::Window, Qt::blue);
    child->setPalette(palette);

    const Picture snapshot = widgetSnapshot(&widget);
    ASSERT_FALSE(snapshot.isNull());
    EXPECT_EQ(snapshot.size, QSizeF(60, 30));
    EXPECT_TRUE(regionIs(snapshot, 0, 20, 20, 30, kBlue));
    EXPECT_TRUE(regionIs(snapshot, 20, 0, 60, 30, qRgb(255, 0, 0)));
    EXPECT_TRUE(widgetSnapshot(nullptr).isNull());
}
