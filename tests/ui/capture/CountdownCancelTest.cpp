// A click anywhere on the countdown window cancels the countdown: the label under the badge
// says so.
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include "views/countView.h"

#include <gtest/gtest.h>

#include <memory>

using apptest::LaunchedApp;

namespace {

// Starts a countdown once for each of four points, sends a left click there through the native
// window, and checks that the count has ended, the main window is back and no shot is pending. The
// cases share one launched program, so each pass needs the cancel of the one before it.
class CountdownCancel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::freshDataHome();
        app = std::make_unique<LaunchedApp>();
        // A fatal failure in SetUp makes gtest skip the test body, so no case runs on a program
        // that started with errors.
        ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
        d().delayButton1->setChecked(true);
    }
    AppDelegate &d() { return app->delegate; }
    std::unique_ptr<LaunchedApp> app;
};

TEST_F(CountdownCancel, AClickAnywhereOnTheWindowCancels)
{
    struct Case
    {
        const char *what;
        bool onBadge;
        // A function, not a stored point, because the geometry is read afresh in each pass, after
        // the window is exposed.
        std::function<QPoint(const AppDelegate &)> where; // in the countdown window
    };
    const Case cases[] = {
        {"on the label", false,
         [](const AppDelegate &a) { return a.abortLabel4->geometry().center(); }},
        {"on the label's left end", false,
         [](const AppDelegate &a) {
             const QRect label = a.abortLabel4->geometry();
             return QPoint(label.left() + 2, label.center().y());
         }},
        {"beside the disc, in the window's margin", false,
         [](const AppDelegate &a) {
             // Halfway between the window's left edge and the badge: a badge starting at x = 40
             // gives 20. With no margin the point would be 0, on the badge, and the onBadge check
             // would stop the test.
             return QPoint(a.countview->geometry().left() / 2,
                           a.countview->geometry().center().y());
         }},
        {"on the disc", true,
         [](const AppDelegate &a) { return a.countview->geometry().center(); }},
    };
    for (const Case &k : cases) {
        d().takeScreenshot();
        ASSERT_TRUE(d().isDelayOpen) << k.what;
        QWidget *countdown = d().delayWindow4;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(countdown)) << k.what;
        const QPoint point = k.where(d());
        ASSERT_TRUE(countdown->rect().contains(point)) << k.what;
        ASSERT_EQ(d().countview->geometry().contains(point), k.onBadge) << k.what;

        // Through the window system, to whatever widget lies under the point.
        QTest::mouseClick(countdown->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);

        EXPECT_FALSE(d().isDelayOpen) << k.what;
        EXPECT_FALSE(d().dTimer) << k.what;
        EXPECT_FALSE(countdown->isVisible()) << k.what;
        EXPECT_TRUE(d().window->isVisible()) << k.what;
        EXPECT_TRUE(d().isWindowOpen) << k.what;
        // Passes both when no shot timer exists and when one exists but is stopped.
        EXPECT_FALSE(d().shotTimer && d().shotTimer->isActive()) << k.what;
    }
}

} // namespace
