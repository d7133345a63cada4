// Runs on an offscreen platform configured with two screens (fixture two-screens.json): the
// primary one to the right, the last one to its left, lower and at backing scale 2 (the
// offscreen platform lists its screens in the order of their names).
#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ScreenLayout, OriginIsThePrimaryScreensBottomLeftCorner)
{
    const QList<QScreen *> qtScreens = QGuiApplication::screens();
    ASSERT_EQ(qtScreens.size(), 2);
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    const QRect other = qtScreens.at(1)->geometry();
    ASSERT_EQ(primary, QRect(1000, 0, 800, 600));

    EXPECT_EQ(fromQtGlobal(QPointF(1000, 600)), QPointF(0, 0));
    EXPECT_EQ(fromQtGlobal(QPointF(1800, 0)), QPointF(800, 600));
    EXPECT_EQ(toQtGlobal(QPointF(-1000, -100)), QPointF(0, 700));

    const QList<ScreenInfo> list = screens();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).frame, QRectF(0, 0, 800, 600));
    // The other screen starts 100 points lower, at Qt's y = 100.
    EXPECT_EQ(
        list.at(1).frame,
        QRectF(other.x() - 1000, 600 - other.y() - other.height(), other.width(), other.height()));
    EXPECT_EQ(toQtGlobal(list.at(1).frame), QRectF(other));
}

TEST(ScreenLayout, LastScreenAndBackingScale)
{
    const QList<ScreenInfo> list = screens();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(lastScreen().frame, list.at(1).frame);
    EXPECT_EQ(primaryScreen().frame, list.at(0).frame);
    EXPECT_EQ(list.at(0).backingScale, 1.0);
    EXPECT_EQ(list.at(1).backingScale, 2.0);
    EXPECT_TRUE(isRetina());
}

} // namespace
