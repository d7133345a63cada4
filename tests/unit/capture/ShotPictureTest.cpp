#include "capture/ShotPicture.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>

namespace {

// Quadrants as the screen shows them: red top left, green top right, blue bottom left, yellow
// bottom right.
const QRgb topLeft = qRgb(255, 0, 0);
const QRgb topRight = qRgb(0, 255, 0);
const QRgb bottomLeft = qRgb(0, 0, 255);
const QRgb bottomRight = qRgb(255, 255, 0);

// A capture of a screen of 1440 x 900 points, at one or two pixels a point.
Picture quadrantCapture(int pixelsPerPoint)
{
    const int w = 1440 * pixelsPerPoint;
    const int h = 900 * pixelsPerPoint;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(0, 0, w / 2, h / 2, QColor(topLeft));
    painter.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(topRight));
    painter.fillRect(0, h / 2, w / 2, h - h / 2, QColor(bottomLeft));
    painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(bottomRight));
    painter.end();
    return Picture::fromImage(image);
}

// The colours near the four corners of a picture, in the order top left, top right, bottom
// left, bottom right.
std::array<QRgb, 4> cornerColours(const QImage &image)
{
    const int inset = 4;
    const int r = image.width() - 1 - inset;
    const int b = image.height() - 1 - inset;
    return {image.pixel(inset, inset) | 0xff000000u, image.pixel(r, inset) | 0xff000000u,
            image.pixel(inset, b) | 0xff000000u, image.pixel(r, b) | 0xff000000u};
}

// A colour of its own for every point of a small screen: any shift, blend or flip of a single
// pixel changes what some output pixel reads.
QRgb patternAt(int x, int y)
{
    return qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y * 7 + 91) % 256);
}

// The pattern on a screen of w x h points, each point on a ppp x ppp block of pixels.
Picture patternCapture(int w, int h, int ppp)
{
    QImage image(w * ppp, h * ppp, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, patternAt(x / ppp, y / ppp));
    return Picture::fromImage(image);
}

// The first pixel, in Qt's rows, whose colour differs from source point (left + x / k,
// top + y / k); empty when every pixel matches.
std::string firstMismatch(const QImage &image, int left, int top, int k)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != patternAt(left + x / k, top + y / k))
                return "pixel " + std::to_string(x) + ", " + std::to_string(y);
    return {};
}

} // namespace

TEST(ShotPictureTest, EachSourcePixelFillsItsOwnBlockAtEveryScale)
{
    constexpr int w = 41;
    constexpr int h = 29;
    for (int k = 1; k <= 4; ++k) {
        const Picture whole = capture::wholeShot(patternCapture(w, h, 1), k);
        ASSERT_EQ(whole.image.size(), QSize(w * k, h * k));
        EXPECT_EQ(firstMismatch(whole.image, 0, 0, k), "") << "whole x" << k;

        // Corner 1 style region (20, 5) from the bottom left, 13 x 9: its top row is Qt row
        // h - 5 - 9.
        const QRectF clip(20, 5, 13, 9);
        for (const int ppp : {1, 2}) {
            const Picture clipped
                = capture::clippedShot(patternCapture(w, h, ppp), clip, ppp == 2, k);
            ASSERT_EQ(clipped.image.size(), QSize(13 * k, 9 * k));
            EXPECT_EQ(firstMismatch(clipped.image, 20, h - 5 - 9, k), "")
                << "clipped x" << k << " at " << ppp << " pixels a point";
        }
    }
}

TEST(ShotPictureTest, ScaleItemsGiveFactorsOneToFour)
{
    const int expected[] = {1, 2, 3, 4};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(capture::shotScale(index), expected[index]);
    EXPECT_EQ(capture::shotScale(-1), 1);
    EXPECT_EQ(capture::shotScale(4), 1);
}

TEST(ShotPictureTest, ClippedShotIsTheRegionTimesTheScaleOnAnyScreen)
{
    // The region around the screen's centre, 200 x 200 points: every quadrant shows in its own
    // corner of the shot, so a flip of either axis shows.
    const QRectF centre(620, 350, 200, 200);
    // Corner 2 (top right), x 10, y 20, 300 x 200 on 1440 x 900: origin (1130, 680).
    const QRectF corner(1130, 680, 300, 200);
    struct Case
    {
        int pixelsPerPoint;
        QRectF clip;
        int scale;
        QSize size;
        std::array<QRgb, 4> corners;
    };
    const std::array<QRgb, 4> allFour {topLeft, topRight, bottomLeft, bottomRight};
    const std::array<QRgb, 4> onlyTopRight {topRight, topRight, topRight, topRight};
    const Case cases[] = {
        {1, centre, 1, {200, 200}, allFour},      {1, centre, 2, {400, 400}, allFour},
        {2, centre, 1, {200, 200}, allFour},      {2, centre, 4, {800, 800}, allFour},
        {2, corner, 3, {900, 600}, onlyTopRight}, {1, corner, 1, {300, 200}, onlyTopRight},
    };
    for (const Case &c : cases) {
        const Picture shot = capture::clippedShot(quadrantCapture(c.pixelsPerPoint), c.clip,
                                                  c.pixelsPerPoint == 2, c.scale);
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.image.size(), c.size) << c.pixelsPerPoint << " x" << c.scale;
        EXPECT_EQ(shot.size, QSizeF(c.size)) << c.pixelsPerPoint << " x" << c.scale;
        EXPECT_EQ(cornerColours(shot.image), c.corners) << c.pixelsPerPoint << " x" << c.scale;
    }
}

TEST(ShotPictureTest, WholeShotIsTheCapturePixelsTimesTheScale)
{
    struct Case
    {
        int pixelsPerPoint;
        int scale;
        QSize size;
    };
    // Not halved on a high-resolution screen: scale item 1 of 1440 x 900 points is 5760 x 3600.
    const Case cases[]
        = {{1, 1, {1440, 900}}, {1, 3, {4320, 2700}}, {2, 1, {2880, 1800}}, {2, 2, {5760, 3600}}};
    for (const Case &c : cases) {
        const Picture shot = capture::wholeShot(quadrantCapture(c.pixelsPerPoint), c.scale);
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.image.size(), c.size);
        EXPECT_EQ(cornerColours(shot.image),
                  (std::array<QRgb, 4> {topLeft, topRight, bottomLeft, bottomRight}));
    }
}

TEST(ShotPictureTest, NoCaptureGivesNoPicture)
{
    EXPECT_TRUE(capture::wholeShot(Picture(), 2).isNull());
    EXPECT_TRUE(capture::clippedShot(Picture(), QRectF(0, 0, 200, 200), true, 1).isNull());
}
