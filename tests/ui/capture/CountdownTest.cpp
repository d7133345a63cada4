// The countdown of a delayed shot, driven tick by tick: the badge's numbers, the windows, the
// marker and its menu items, the cancel click and the main window's return.
#include "LaunchedApp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include "capture/CountdownLayout.h"
#include "platform/Screens.h"
#include "views/countView.h"

#include <gtest/gtest.h>

using apptest::fire;

namespace {

class Countdown : public apptest::LaunchedTest
{
protected:
    void SetUp() override
    {
        LaunchedTest::SetUp();
        d().delayButton1->setChecked(true);
    }

    // Starts a countdown with delay item k through the take command.
    void start(int item)
    {
        d().delayPButton1->setCurrentIndex(item);
        d().takeScreenshot();
    }

    // The window's origin in the model's coordinates: its bottom-left corner, y up.
    static QPointF origin(const QWidget *window)
    {
        return platform::fromQtGlobal(QRectF(window->geometry())).topLeft();
    }
};

} // namespace

TEST_F(Countdown, BadgeCountsDownThenTheShotFollowsHalfASecondLater)
{
    for (int item : {0, 4, 29}) {
        start(item);
        ASSERT_TRUE(d().isDelayOpen) << item;
        // The first badge is drawn at the view's size, before the window was ever shown.
        EXPECT_EQ(d().countview->myImage().size(), d().countview->size()) << item;
        EXPECT_GE(d().countview->width(), 200) << item;
        EXPECT_FALSE(d().window->isVisible()) << item;
        EXPECT_FALSE(d().isWindowOpen) << item;
        EXPECT_TRUE(d().delayWindow4->isVisible()) << item;
        ASSERT_TRUE(d().dTimer && d().dTimer->isActive()) << item;
        EXPECT_EQ(d().dTimer->interval(), capture::kCountdownTickMs);

        // Shown at once: k + 1; then k ... 0 at the following whole seconds.
        QList<qint64> shown {d().countview->number()};
        int elapsedMs = 0;
        while (d().isDelayOpen) {
            ASSERT_TRUE(fire(d().dTimer)) << item;
            elapsedMs += capture::kCountdownTickMs;
            if (d().isDelayOpen)
                shown << d().countview->number();
        }
        QList<qint64> expected;
        for (qint64 n = item + 1; n >= 0; --n)
            expected << n;
        EXPECT_EQ(shown, expected) << item;

        // The windows close k + 2 seconds after the start; the shot waits another 0.5 s.
        EXPECT_EQ(elapsedMs, (item + 2) * 1000) << item;
        EXPECT_FALSE(d().delayWindow4->isVisible()) << item;
        EXPECT_FALSE(d().dTimer) << item;
        ASSERT_TRUE(d().shotTimer && d().shotTimer->isActive()) << item;
        EXPECT_EQ(d().shotTimer->interval(), capture::kShotAfterCountMs);

        // The shot, then the main window comes back half a second later.
        ASSERT_TRUE(fire(d().shotTimer));
        EXPECT_FALSE(d().window->isVisible());
        ASSERT_TRUE(d().windowBackTimer && d().windowBackTimer->isActive());
        EXPECT_EQ(d().windowBackTimer->interval(), capture::kWindowBackAfterShotMs);
        ASSERT_TRUE(fire(d().windowBackTimer));
        EXPECT_TRUE(d().window->isVisible());
        EXPECT_TRUE(d().isWindowOpen);
    }
}

TEST_F(Countdown, TakeRequestDuringACountdownDoesNothing)
{
    start(4);
    ASSERT_TRUE(fire(d().dTimer));
    const QTimer *timer = d().dTimer;
    d().delayPButton1->setCurrentIndex(9);
    d().takeScreenshot();
    EXPECT_EQ(d().dTimer, timer);
    EXPECT_EQ(d().countview->number(), 4);
    EXPECT_EQ(d().currentDelay, 4);
}

TEST_F(Countdown, ClickOnTheBadgeCancelsWithoutAShot)
{
    struct Case
    {
        const char *what;
        bool markerUp;
    };
    for (const Case &k : {Case {"no marker", false}, Case {"marker up", true}}) {
        d().overrideButton1->setChecked(k.markerUp);
        d().xField1->setText(QStringLiteral("500"));
        d().yField1->setText(QStringLiteral("400"));
        start(4);
        ASSERT_TRUE(fire(d().dTimer));
        ASSERT_TRUE(fire(d().dTimer));
        ASSERT_EQ(d().countview->number(), 3) << k.what;
        EXPECT_EQ(d().markerWindow5->isVisible(), k.markerUp) << k.what;

        QTest::mouseClick(d().countview, Qt::LeftButton);
        EXPECT_TRUE(d().window->isVisible()) << k.what;
        EXPECT_TRUE(d().isWindowOpen) << k.what;
        EXPECT_FALSE(d().isDelayOpen) << k.what;
        EXPECT_FALSE(d().dTimer) << k.what;
        EXPECT_FALSE(d().delayWindow4->isVisible()) << k.what;
        EXPECT_FALSE(d().shotTimer && d().shotTimer->isActive()) << k.what;
        EXPECT_FALSE(d().markerWindow5->isVisible()) << k.what;
        EXPECT_FALSE(d().isMarkerOpen) << k.what;
        EXPECT_TRUE(d().markerShow->isEnabled()) << k.what;
    }
}

TEST_F(Countdown, MarkerShowsTheTypedPointWhileCounting)
{
    d().overrideButton1->setChecked(true);
    d().generalCheckbox08p->setChecked(false);
    d().xField1->setText(QStringLiteral("500"));
    d().yField1->setText(QStringLiteral("400"));
    d().markerShow->setEnabled(true);
    d().markerHide->setEnabled(false);
    start(0);

    EXPECT_TRUE(d().markerWindow5->isVisible());
    EXPECT_TRUE(d().isMarkerOpen);
    EXPECT_EQ(origin(d().markerWindow5), QPointF(450, 350));
    EXPECT_FALSE(d().markerShow->isEnabled());
    EXPECT_FALSE(d().markerHide->isEnabled());
    // Shaped to the crosshair: no black square without a compositing manager.
    EXPECT_FALSE(d().markerWindow5->mask().isEmpty());
    EXPECT_FALSE(d().markerWindow5->mask().contains(QPoint(10, 10)));

    while (d().isDelayOpen)
        ASSERT_TRUE(fire(d().dTimer));
    EXPECT_FALSE(d().markerWindow5->isVisible());
    EXPECT_FALSE(d().isMarkerOpen);
    EXPECT_TRUE(d().markerShow->isEnabled());
    EXPECT_FALSE(d().markerHide->isEnabled());
}

TEST_F(Countdown, MarkerFromTheMenuIsClosedWhenSwitch08IsOn)
{
    d().overrideButton1->setChecked(true);
    d().generalCheckbox08p->setChecked(true);
    // The marker as the Marker menu's show command leaves it.
    d().markerWindow5->show();
    d().isMarkerOpen = true;
    d().markerShow->setEnabled(false);
    d().markerHide->setEnabled(true);
    start(0);

    EXPECT_FALSE(d().markerWindow5->isVisible());
    EXPECT_TRUE(d().isMarkerOpen); // the flag stays over the closed window until the end
    EXPECT_TRUE(d().markerHide->isEnabled());
    while (d().isDelayOpen)
        ASSERT_TRUE(fire(d().dTimer));
    EXPECT_FALSE(d().isMarkerOpen);
    EXPECT_TRUE(d().markerShow->isEnabled());
    EXPECT_TRUE(d().markerHide->isEnabled());
}

TEST_F(Countdown, BadgeWindowIsCentredOrInTheCornerBySwitch06)
{
    for (bool inCorner : {false, true}) {
        d().generalCheckbox06p->setChecked(inCorner);
        start(4);
        const QPointF expected = capture::countdownOrigin(d().getScreensize(false), inCorner);
        const QPointF placed = origin(d().delayWindow4);
        EXPECT_NEAR(placed.x(), expected.x(), 0.5) << inCorner;
        EXPECT_NEAR(placed.y(), expected.y(), 0.5) << inCorner;
        // Shaped to the disc and the cancel label.
        const QRegion shape = d().delayWindow4->mask();
        EXPECT_TRUE(shape.contains(d().countview->geometry().center()));
        EXPECT_FALSE(shape.contains(d().countview->geometry().topLeft()));
        d().abortScreenshot();
    }
}

TEST_F(Countdown, MainWindowClosingDoesNotStopTheCount)
{
    start(0);
    // What the main window's close handler does: the badge goes, the count goes on.
    d().delayWindow4->close();
    ASSERT_TRUE(fire(d().dTimer));
    ASSERT_TRUE(fire(d().dTimer));
    EXPECT_FALSE(d().isDelayOpen);
    EXPECT_TRUE(d().shotTimer && d().shotTimer->isActive());
}
