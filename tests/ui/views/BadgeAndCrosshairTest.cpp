// The countdown badge's picture and the marker's crosshair colours.
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "views/countView.h"
#include "views/markView.h"

#include <gtest/gtest.h>

namespace {

// The test receives the value that QImage::pixel returns, which has premultiplication already
// undone, so a predicate can compare plain colour channels next to alpha whatever format the image
// is stored in.
int countPixels(const QImage &image, const std::function<bool(QRgb)> &test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Full alpha is required while each colour may miss 255 by a few steps. Grey pixels, where a
// glyph's smoothed edge blends into the black disc, fail the limit, so counts and bounds built on
// this take in the solid strokes only.
bool isWhite(QRgb p)
{
    return qAlpha(p) == 255 && qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250;
}

} // namespace

TEST(BadgeTest, NumberInWhiteOnABlackDiscThatFillsTheView)
{
    countView view;
    view.resize(300, 300);
    view.setNumber(10);
    const QImage badge = view.myImage();
    ASSERT_EQ(badge.size(), QSize(300, 300));

    // Transparent outside the disc, black on it near its edge.
    for (const QPoint &corner : {QPoint(2, 2), QPoint(297, 2), QPoint(2, 297), QPoint(297, 297)})
        EXPECT_EQ(qAlpha(badge.pixel(corner)), 0) << corner.x() << ", " << corner.y();
    // These points sit at the middle of each side, a few pixels in. A disc that fills the
    // 300-pixel view reaches them (about 145 from the centre, with a radius of 150), while a
    // smaller one would leave them clear.
    for (const QPoint &rim : {QPoint(150, 4), QPoint(4, 150), QPoint(295, 150), QPoint(150, 295)})
        EXPECT_EQ(badge.pixel(rim), qRgb(0, 0, 0)) << rim.x() << ", " << rim.y();

    // The number is drawn in white.
    EXPECT_GT(countPixels(badge, isWhite), 1000);
}

TEST(BadgeTest, NumberIsCentredByItsMeasuredSize)
{
    // "88": glyphs whose ink is as wide left as right, so the ink's middle is the box's middle.
    countView view;
    view.resize(300, 300);
    view.setNumber(88);
    const QImage badge = view.myImage();
    // The bounds start inverted, so an image without white pixels leaves right at -1 and left at
    // 300, and the assertion after the loops stops the test before a meaningless middle is
    // computed.
    int left = badge.width(), right = -1, top = badge.height(), bottom = -1;
    for (int y = 0; y < badge.height(); ++y) {
        for (int x = 0; x < badge.width(); ++x) {
            if (!isWhite(badge.pixel(x, y)))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, left);
    // Columns run from 0 to 299, so their middle is 149.5 and not 150. The tolerance of 4 leaves
    // room for glyph side bearings and rounding.
    EXPECT_NEAR((left + right) / 2.0, 149.5, 4);
    // Well inside the disc, the 222-pixel face fills most of its height.
    EXPECT_GT(bottom - top, 120);
    EXPECT_GT(top, 20);
    EXPECT_LT(bottom, 280);
}

TEST(BadgeTest, ViewThatIsNotSquareShowsAnEllipse)
{
    countView view;
    view.resize(240, 120);
    view.setNumber(-3);
    const QImage badge = view.myImage();
    ASSERT_EQ(badge.size(), QSize(240, 120));
    EXPECT_EQ(qAlpha(badge.pixel(4, 60)), 255);
    // Measured from the centre (120, 60) with radii 120 and 60, this point gives about 0.25 +
    // 0.87, more than 1, so it is outside. The point (4, 60) before it gives about 0.93, inside
    // the ellipse but far outside a circle of radius 60.
    EXPECT_EQ(qAlpha(badge.pixel(60, 4)), 0); // inside the square of the height, off the ellipse
    EXPECT_EQ(view.number(), -3);
}

TEST(BadgeTest, ClickAsksForTheCancel)
{
    countView view;
    view.resize(100, 100);
    // The spy has to exist before the click, as it records only signals sent after it connects.
    // mouseClick sends a press and a release, so a count of 1 also shows that the pair emits the
    // signal once.
    QSignalSpy clicks(&view, &countView::mouseDown);
    QTest::mouseClick(&view, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(CrosshairTest, ColoursByNumberAndOtherNumbersKeepTheColour)
{
    struct Case
    {
        qint64 number;
        Color colour;
    };
    // The order of the rows matters because one view goes through them all. 7 and -1 follow 4 and
    // keep its black; 0 then sets the red again, and 5 keeps that red.
    const Case cases[] = {
        {1, {0, 0, 1, 1}}, {2, {1, 1, 0, 1}},  {3, {1, 0.5, 0, 1}}, {4, {0, 0, 0, 1}},
        {7, {0, 0, 0, 1}}, {-1, {0, 0, 0, 1}}, {0, {0.8, 0, 0, 1}}, {5, {0.8, 0, 0, 1}},
    };
    markView view;
    EXPECT_EQ(view.markerColor(), (Color {0.8, 0, 0, 1}));
    for (const Case &c : cases) {
        view.setMarkerColor(c.number);
        EXPECT_EQ(view.markerColor(), c.colour) << c.number;
    }
}

TEST(CrosshairTest, CrossRunsThroughTheCentreAcrossTheWholeView)
{
    markView view;
    view.resize(100, 100);
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // DrawChildren without DrawWindowBackground keeps the view's background out of the image, so
    // the white fill survives wherever the cross is not painted.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRgb red = QColor::fromRgbF(0.8f, 0, 0).rgb();
    // With 100 pixels the centre falls between 49 and 50. The points take one of each per
    // direction, so each bar must cover both middle pixels and reach both ends.
    for (const QPoint &on : {QPoint(0, 50), QPoint(99, 49), QPoint(50, 0), QPoint(49, 99)})
        EXPECT_EQ(image.pixel(on), red) << on.x() << ", " << on.y();
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));
}
