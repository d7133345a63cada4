// Window notifications made from Qt's window events.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include "shell/WindowObserver.h"

namespace {

using N = shell::WindowObserver::Notification;

// Puts a plain widget through moves, resizes, closing and full screen and records in seen, in
// order, what its WindowObserver reports. The window is shown and its first events are handled
// before the handlers are added, so seen does not start with the moves and resizes of showing. A
// test changes the window, calls settle to deliver the events and then checks counts and order.
class Observed : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        window.show();
        settle();
        observer = shell::WindowObserver::of(&window);
        // n is captured by value because the handlers run long after the loop variable is gone.
        for (N n :
             {N::DidMove, N::WillStartLiveResize, N::DidEndLiveResize, N::DidResize, N::WillClose,
              N::DidEnterFullScreen, N::WillExitFullScreen, N::DidExitFullScreen})
            observer->observe(n, [this, n] { seen.append(n); });
    }

    // Handles events for at least ms milliseconds. The body runs before the time is checked, so
    // settle() with 0 still makes one pass.
    static void settle(int ms = 0)
    {
        QElapsedTimer timer;
        timer.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        } while (timer.elapsed() < ms);
    }

    QWidget window;
    shell::WindowObserver *observer = nullptr;
    QList<N> seen;
};

TEST_F(Observed, OneObserverPerWindow)
{
    EXPECT_EQ(shell::WindowObserver::of(&window), observer);
}

TEST_F(Observed, MovesAreReported)
{
    window.move(window.pos() + QPoint(40, 30));
    settle();
    EXPECT_TRUE(seen.contains(N::DidMove));
    EXPECT_FALSE(seen.contains(N::DidResize));
}

// A burst of resizes is one live resize: one start, a did-resize each step, one end once the
// burst has been quiet.
TEST_F(Observed, ResizeBurstIsOneLiveResize)
{
    // The widths are 310, 320 and 330: each step has to change the size, since a resize to the
    // same size sends no event.
    for (int step = 1; step <= 3; ++step) {
        window.resize(300 + 10 * step, 200);
        settle();
    }
    EXPECT_EQ(seen.count(N::WillStartLiveResize), 1);
    EXPECT_EQ(seen.count(N::DidResize), 3);
    EXPECT_EQ(seen.count(N::DidEndLiveResize), 0);
    // The end is reported by a timer after the quiet time, so the wait is 200 ms longer than that
    // to leave room for a slow machine.
    settle(shell::WindowObserver::liveResizeQuietMs + 200);
    EXPECT_EQ(seen.count(N::DidEndLiveResize), 1);
    EXPECT_EQ(seen.indexOf(N::WillStartLiveResize), 0);
    EXPECT_EQ(seen.last(), N::DidEndLiveResize);
}

// Closing a shown window is reported; closing it again while hidden is not.
TEST_F(Observed, CloseOfAShownWindowOnly)
{
    window.close();
    settle();
    EXPECT_EQ(seen.count(N::WillClose), 1);
    window.close();
    settle();
    EXPECT_EQ(seen.count(N::WillClose), 1);
}

TEST_F(Observed, FullScreenEnterAndExit)
{
    window.setWindowState(Qt::WindowFullScreen);
    settle();
    window.setWindowState(Qt::WindowNoState);
    settle();
    // Going to full screen and back may also move and resize the window. Those entries are left
    // out so that the order of the three can be compared exactly.
    const QList<N> fullScreen = [this] {
        QList<N> only;
        for (N n : seen) {
            if (n == N::DidEnterFullScreen || n == N::WillExitFullScreen
                || n == N::DidExitFullScreen)
                only << n;
        }
        return only;
    }();
    EXPECT_EQ(fullScreen,
              QList<N>({N::DidEnterFullScreen, N::WillExitFullScreen, N::DidExitFullScreen}));
}

} // namespace
