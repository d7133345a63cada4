// The countdown of a delayed shot, driven tick by tick: the badge's numbers, the windows, the
// marker and its menu items, the cancel click and the main window's return.
#include "SavingApp.h"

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

using savingtest::fire;

namespace {

class Countdown : public savingtest::SavingTest
{
protected:
    void SetUp() override
    {
        SavingTest::SetUp();
        c().delayButton1->setChecked(true);
    }

    // Starts a countdown with delay item k through the take command.
    void start(int item)
    {
        c().delayPButton1->setCurrentIndex(item);
        c().takeScreenshot();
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
        ASSERT_TRUE(c().isDelayOpen) << item;
        // The first badge is drawn at the view's size, before the window was ever shown.
        EXPECT_EQ(c().countview->myImage().size(), c().countview->size()) << item;
        EXPECT_GE(c().countview->width(), 200) << item;
        EXPECT_FALSE(c().window->isVisible()) << item;
        EXPECT_FALSE(c().isWindowOpen) << item;
        EXPECT_TRUE(c().delayWindow4->isVisible()) << item;
        ASSERT_TRUE(c().dTimer && c().dTimer->isActive()) << item;
        EXPECT_EQ(c().dTimer->interval(), capture::kCountdownTickMs);

        // Shown at once: k + 1; then k ... 0 at the following whole seconds.
        QList<qint64> shown {c().countview->number()};
        int elapsedMs = 0;
        while (c().isDelayOpen) {
            ASSERT_TRUE(fire(c().dTimer)) << item;
            elapsedMs += capture::kCountdownTickMs;
            if (c().isDelayOpen)
                shown << c().countview->number();
        }
        QList<qint64> expected;
        for (qint64 n = item + 1; n >= 0; --n)
            expected << n;
        EXPECT_EQ(shown, expected) << item;

        // The windows close k + 2 seconds after the start; the shot waits another 0.5 s.
        EXPECT_EQ(elapsedMs, (item + 2) * 1000) << item;
        EXPECT_FALSE(c().delayWindow4->isVisible()) << item;
        EXPECT_FALSE(c().dTimer) << item;
        ASSERT_TRUE(c().shotTimer && c().shotTimer->isActive()) << item;
        EXPECT_EQ(c().shotTimer->interval(), capture::kShotAfterCountMs);

        // The shot, then the main window comes back half a second later.
        ASSERT_TRUE(fire(c().shotTimer));
        EXPECT_FALSE(c().window->isVisible());
        ASSERT_TRUE(c().windowBackTimer && c().windowBackTimer->isActive());
        EXPECT_EQ(c().windowBackTimer->interval(), capture::kWindowBackAfterShotMs);
        ASSERT_TRUE(fire(c().windowBackTimer));
        EXPECT_TRUE(c().window->isVisible());
        EXPECT_TRUE(c().isWindowOpen);
    }
}

TEST_F(Countdown, TakeRequestDuringACountdownDoesNothing)
{
    start(4);
    ASSERT_TRUE(fire(c().dTimer));
    const QTimer *timer = c().dTimer;
    c().delayPButton1->setCurrentIndex(9);
    c().takeScreenshot();
    EXPECT_EQ(c().dTimer, timer);
    EXPECT_EQ(c().countview->number(), 4);
    EXPECT_EQ(c().currentDelay, 4);
}

TEST_F(Countdown, ClickOnTheBadgeCancelsWithoutAShot)
{
    struct Case
    {
        const char *what;
        bool markerUp;
    };
    for (const Case &k : {Case {"no marker", false}, Case {"marker up", true}}) {
        c().overrideButton1->setChecked(k.markerUp);
        c().xField1->setText(QStringLiteral("500"));
        c().yField1->setText(QStringLiteral("400"));
        start(4);
        ASSERT_TRUE(fire(c().dTimer));
        ASSERT_TRUE(fire(c().dTimer));
        ASSERT_EQ(c().countview->number(), 3) << k.what;
        EXPECT_EQ(c().markerWindow5->isVisible(), k.markerUp) << k.what;

        QTest::mouseClick(c().countview, Qt::LeftButton);
        EXPECT_TRUE(c().window->isVisible()) << k.what;
        EXPECT_TRUE(c().isWindowOpen) << k.what;
        EXPECT_FALSE(c().isDelayOpen) << k.what;
        EXPECT_FALSE(c().dTimer) << k.what;
        EXPECT_FALSE(c().delayWindow4->isVisible()) << k.what;
        EXPECT_FALSE(c().shotTimer && c().shotTimer->isActive()) << k.what;
        EXPECT_FALSE(c().markerWindow5->isVisible()) << k.what;
        EXPECT_FALSE(c().isMarkerOpen) << k.what;
        EXPECT_TRUE(c().markerShow->isEnabled()) << k.what;
    }
}

TEST_F(Countdown, MarkerShowsTheTypedPointWhileCounting)
{
    c().overrideButton1->setChecked(true);
    c().generalCheckbox08p->setChecked(false);
    c().xField1->setText(QStringLiteral("500"));
    c().yField1->setText(QStringLiteral("400"));
    c().markerShow->setEnabled(true);
    c().markerHide->setEnabled(false);
    start(0);

    EXPECT_TRUE(c().markerWindow5->isVisible());
    EXPECT_TRUE(c().isMarkerOpen);
    EXPECT_EQ(origin(c().markerWindow5), QPointF(450, 350));
    EXPECT_FALSE(c().markerShow->isEnabled());
    EXPECT_FALSE(c().markerHide->isEnabled());
    // Shaped to the crosshair: no black square without a compositing manager.
    EXPECT_FALSE(c().markerWindow5->mask().isEmpty());
    EXPECT_FALSE(c().markerWindow5->mask().contains(QPoint(10, 10)));

    while (c().isDelayOpen)
        ASSERT_TRUE(fire(c().dTimer));
    EXPECT_FALSE(c().markerWindow5->isVisible());
    EXPECT_FALSE(c().isMarkerOpen);
    EXPECT_TRUE(c().markerShow->isEnabled());
    EXPECT_FALSE(c().markerHide->isEnabled());
}

TEST_F(Countdown, MarkerFromTheMenuIsClosedWhenSwitch08IsOn)
{
    c().overrideButton1->setChecked(true);
    c().generalCheckbox08p->setChecked(true);
    // The marker as the Marker menu's show command leaves it.
    c().markerWindow5->show();
    c().isMarkerOpen = true;
    c().markerShow->setEnabled(false);
    c().markerHide->setEnabled(true);
    start(0);

    EXPECT_FALSE(c().markerWindow5->isVisible());
    EXPECT_TRUE(c().isMarkerOpen); // the flag stays over the closed window until the end
    EXPECT_TRUE(c().markerHide->isEnabled());
    while (c().isDelayOpen)
        ASSERT_TRUE(fire(c().dTimer));
    EXPECT_FALSE(c().isMarkerOpen);
    EXPECT_TRUE(c().markerShow->isEnabled());
    EXPECT_TRUE(c().markerHide->isEnabled());
}

TEST_F(Countdown, BadgeWindowIsCentredOrInTheCornerBySwitch06)
{
    for (bool inCorner : {false, true}) {
        c().generalCheckbox06p->setChecked(inCorner);
        start(4);
        const QPointF expected = capture::countdownOrigin(c().getScreensize(false), inCorner);
        const QPointF placed = origin(c().delayWindow4);
        EXPECT_NEAR(placed.x(), expected.x(), 0.5) << inCorner;
        EXPECT_NEAR(placed.y(), expected.y(), 0.5) << inCorner;
        // Shaped to the disc and the cancel label.
        const QRegion shape = c().delayWindow4->mask();
        EXPECT_TRUE(shape.contains(c().countview->geometry().center()));
        EXPECT_FALSE(shape.contains(c().countview->geometry().topLeft()));
        c().abortScreenshot();
    }
}

TEST_F(Countdown, MainWindowClosingDoesNotStopTheCount)
{
    start(0);
    // What the main window's close handler does: the badge goes, the count goes on.
    c().delayWindow4->close();
    ASSERT_TRUE(fire(c().dTimer));
    ASSERT_TRUE(fire(c().dTimer));
    EXPECT_FALSE(c().isDelayOpen);
    EXPECT_TRUE(c().shotTimer && c().shotTimer->isActive());
}
