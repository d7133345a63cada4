/*
 * Checks where the countdown badge and the marker are placed, which number comes first and which
 * pixels belong to their windows. Origins are bottom-left corners with y counted upwards;
 * windowTopLeft turns them into whole pixels with y counted downwards from the top of the primary
 * screen. The tests share no state, but the one for positions reads the real screen's height, so
 * its expected rows depend on the machine.
 */
#include "capture/CountdownLayout.h"

#include "platform/Screens.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CountdownLayoutTest, BadgeWindowIsCentredOrNearTheTopLeftCorner)
{
    struct Case
    {
        QSizeF visible;
        bool inCorner;
        QPointF origin;
    };
    // The window measures 300 x 300. Centred on 1440 x 877 it starts at (1440 - 300) / 2 = 570 and
    // (877 - 300) / 2 = 288.5, with the half kept. In the corner it stays 20 from the left and the
    // top: 877 - 300 - 20 = 557.
    const Case cases[] = {
        {{1440, 877}, false, {570, 288.5}}, {{1440, 877}, true, {20, 557}},
        {{1920, 1080}, false, {810, 390}},  {{1920, 1080}, true, {20, 760}},
        {{1441, 900}, false, {570.5, 300}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(capture::countdownOrigin(c.visible, c.inCorner), c.origin)
            << c.visible.width() << " x " << c.visible.height() << " corner " << c.inCorner;
}

TEST(CountdownLayoutTest, FirstNumberIsOneBelowTheCount)
{
    // The delay pop-up's item k starts a count of k + 2 and shows k + 1 first.
    for (int item : {0, 4, 29})
        EXPECT_EQ(capture::firstCountdownNumber(item + 2), item + 1);
}

TEST(CountdownLayoutTest, MarkerSitsFiftyPointsBelowAndLeftInSinglePrecision)
{
    struct Case
    {
        float x, y;
        QPointF origin;
    };
    // The last row needs the single-precision arithmetic: 0.1f - 50.f is rounded to a float, and
    // the same subtraction in double would give a slightly different y.
    const Case cases[] = {
        {500, 400, {450, 350}},
        {0, 0, {-50, -50}},
        {512.3f, 0.1f, {double(512.3f - 50.f), double(0.1f - 50.f)}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(capture::markerOrigin(c.x, c.y), c.origin) << c.x << ", " << c.y;
}

TEST(CountdownLayoutTest, WindowPositionIsRoundedToWholePixels)
{
    const double screenHeight = platform::primaryScreen().frame.height();
    struct Case
    {
        QPointF origin;
        QSizeF size;
    };
    const Case cases[] = {{{570, 288.5}, {300, 300}},
                          {{20, 557}, {300, 300}},
                          {{570.5, 300.25}, {300, 300}},
                          {{450, 350}, {100, 100}}};
    for (const Case &c : cases) {
        const QPoint topLeft = capture::windowTopLeft(c.origin, c.size);
        // lround takes halves away from zero, so 570.5 becomes 571.
        EXPECT_EQ(topLeft.x(), std::lround(c.origin.x()));
        EXPECT_EQ(topLeft.y(), std::lround(screenHeight - c.origin.y() - c.size.height()));
    }
    // A typed point far beyond every screen still gives a position.
    const QPoint far = capture::windowTopLeft(QPointF(1e30, -1e30), QSizeF(100, 100));
    // The coordinate is limited to a value that an int can hold; converting 1e30 directly would be
    // undefined behaviour.
    EXPECT_EQ(far.x(), 1000000000);
}

TEST(CountdownLayoutTest, ShapesCoverWhatIsDrawnOnly)
{
    const QRegion badge
        = capture::badgeWindowShape(QRect(30, 10, 240, 240), QRect(30, 254, 240, 30));
    EXPECT_TRUE(badge.contains(QPoint(150, 130))); // the disc's centre
    EXPECT_TRUE(badge.contains(QPoint(150, 260))); // the cancel label
    EXPECT_FALSE(badge.contains(QPoint(35, 15))); // the badge view's corner
    EXPECT_FALSE(badge.contains(QPoint(5, 5))); // the window's margin

    // A thickness of 2 on 100 pixels covers rows and columns 49 and 50, so (47, 47) is already
    // outside both bars.
    const QRegion cross = capture::crosshairShape(QSize(100, 100), 2);
    for (const QPoint &on : {QPoint(0, 49), QPoint(99, 50), QPoint(49, 0), QPoint(50, 99)})
        EXPECT_TRUE(cross.contains(on)) << on.x() << ", " << on.y();
    for (const QPoint &off : {QPoint(10, 10), QPoint(47, 47), QPoint(52, 90)})
        EXPECT_FALSE(cross.contains(off)) << off.x() << ", " << off.y();
}
