/*
 * Checks the conversion between Qt's global coordinates, where y grows downwards, and the model's,
 * where y grows upwards from the primary screen's bottom edge, and then the screen descriptions
 * that use it. The fixture reads the primary screen's height before each test, and the expected
 * values are worked out from it, so no case depends on one screen size. Points and rectangles are
 * converted in both directions.
 */
#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The offscreen platform's one screen; its bottom-left corner is the model's origin.
class SingleScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no case is computed from a
        // height of 0.
        ASSERT_EQ(QGuiApplication::screens().size(), 1);
        height = QGuiApplication::primaryScreen()->geometry().height();
        ASSERT_GT(height, 0);
    }
    double height = 0;
};

TEST_F(SingleScreen, PointsFlipAboutThePrimaryScreensHeight)
{
    struct Case
    {
        QPointF qt;
        QPointF model;
    };
    const Case cases[] = {
        {{0, 0}, {0, height}},
        {{0, height}, {0, 0}},
        {{10.5, 20.25}, {10.5, height - 20.25}},
        {{-30, height + 40}, {-30, -40}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fromQtGlobal(c.qt), c.model);
        EXPECT_EQ(toQtGlobal(c.model), c.qt);
    }
}

TEST_F(SingleScreen, RectanglesKeepTheirSizeAndFlipTheirOrigin)
{
    struct Case
    {
        QRectF qt;
        QRectF model;
    };
    // At a height of 600 the second rectangle ends at Qt's y = 20 + 50 = 70, so its model origin
    // is 600 - 70 = 530.
    const Case cases[] = {
        {{0, 0, 300, 300}, {0, height - 300, 300, 300}},
        {{10, 20, 100, 50}, {10, height - 70, 100, 50}},
        {{0, 0, 0, 0}, {0, height, 0, 0}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fromQtGlobal(c.qt), c.model);
        EXPECT_EQ(toQtGlobal(c.model), c.qt);
    }
}

TEST_F(SingleScreen, DescribesTheScreen)
{
    const QScreen *qtScreen = QGuiApplication::primaryScreen();
    const QList<ScreenInfo> list = screens();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.constFirst().frame, QRectF(QPointF(0, 0), QSizeF(qtScreen->size())));
    EXPECT_EQ(list.constFirst().visibleFrame, fromQtGlobal(QRectF(qtScreen->availableGeometry())));
    EXPECT_EQ(lastScreen().frame, list.constFirst().frame);
    EXPECT_EQ(primaryScreen().frame, list.constFirst().frame);
    EXPECT_EQ(list.constFirst().backingScale, 1.0);
    EXPECT_FALSE(isRetina());
}

} // namespace
