#include "capture/ShotPicture.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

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

} // namespace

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
