// Under Xvfb: pointer motion made through XTest, as a device would make it.
#include "platform/PointerMonitor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using platform::PointerMonitor;

namespace {

// Makes the X pointer move with synthetic XTest events and checks what PointerMonitor signals:
// positions with y counted upwards from the primary screen's bottom, and silence over the
// application's own windows. The motion goes out on FakePointer's own connection, and the signals
// land in the fixture's spy while a Qt wait runs the event loop. SetUp parks the pointer at (5,
// 5), so the first move of a test is a real change of position.
class FakePointer
{
public:
    FakePointer() : m_display(XOpenDisplay(nullptr)) { }
    ~FakePointer()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isValid() const { return m_display; }

    void moveTo(const QPoint &point)
    {
        // Screen -1 is the one the pointer is on, and CurrentTime, being 0, asks for no delay.
        XTestFakeMotionEvent(m_display, -1, point.x(), point.y(), CurrentTime);
        XSync(m_display, False);
    }

private:
    Display *m_display;
};

class PointerMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pointer.isValid());
        ASSERT_TRUE(monitor.isActive());
        pointer.moveTo({5, 5});
        QTest::qWait(100);
        // Parking the pointer may itself be reported; the wait lets that arrive and this drops it.
        spy.clear();
    }

    // The position reported for a motion to point, or nothing within a moment.
    std::optional<QPointF> reportAfterMovingTo(const QPoint &point)
    {
        // Emptied before the move, so the last entry read below can't come from an earlier one.
        spy.clear();
        pointer.moveTo(point);
        if (!spy.wait(1000))
            return std::nullopt;
        QTest::qWait(50); // let a burst finish
        return spy.constLast().constFirst().toPointF();
    }

    static double primaryHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }
    // The primary screen's last pixel, bottom right.
    static QPoint corner() { return QGuiApplication::primaryScreen()->geometry().bottomRight(); }

    FakePointer pointer;
    PointerMonitor monitor;
    // Declared after monitor because it connects to it on construction; it is also destroyed
    // first.
    QSignalSpy spy {&monitor, &PointerMonitor::positionChanged};
};

TEST_F(PointerMonitorTest, ReportsMotionWithTheOriginAtTheBottomLeft)
{
    const struct
    {
        // With a height of H, X11 y 200 becomes H - 200, the top row 0 becomes H and the bottom
        // row H - 1 becomes 1.
        QPoint x11;
        QPointF model;
    } cases[] = {
        {{300, 200}, {300, primaryHeight() - 200}},
        {{0, 0}, {0, primaryHeight()}},
        {corner(), {double(corner().x()), primaryHeight() - corner().y()}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x11.x());
        EXPECT_EQ(reportAfterMovingTo(c.x11), c.model);
    }
}

TEST_F(PointerMonitorTest, IgnoresMotionOverOurOwnWindows)
{
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    // Covers x 500 to 699 and y 400 to 599, so (600, 500) is inside and (900, 100) outside.
    window.setGeometry(500, 400, 200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(reportAfterMovingTo({600, 500}), std::nullopt);
    EXPECT_EQ(reportAfterMovingTo({900, 100}), QPointF(900, primaryHeight() - 100));

    // A shaped window is ours only inside its shape.
    window.setMask(QRegion(0, 0, 50, 50));
    QTest::qWait(100);
    // In window coordinates this is (10, 10), inside the 50 x 50 mask; the next point is (150,
    // 150), within the geometry but outside the mask, so it is reported.
    EXPECT_EQ(reportAfterMovingTo({510, 410}), std::nullopt);
    EXPECT_EQ(reportAfterMovingTo({650, 550}), QPointF(650, primaryHeight() - 550));
}

} // namespace
