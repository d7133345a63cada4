// Under Xvfb (no window manager: a window shown at a position lands there).
#include "platform/ScreenCapture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

using platform::ScreenCapture;

namespace {

// A different colour at every pixel of the window, so an offset or a flip shows.
QRgb patternPixel(int x, int y, bool inverted)
{
    // 7 and 11 are odd, so red does not repeat across the 120 columns nor green down the 80 rows,
    // even after wrapping at 256.
    const QRgb rgb = qRgb((x * 7) & 0xff, (y * 11) & 0xff, ((x + y) * 3) & 0xff);
    // The complement clears alpha too, so it is set again. Pixel (1, 0) goes from (7, 0, 3) to
    // (248, 255, 252); no channel equals its own complement, so the two patterns differ at every
    // pixel.
    return inverted ? (~rgb | 0xff000000u) : rgb;
}

class PatternWindow : public QWidget
{
public:
    PatternWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        // A cross-hair drawn into the capture would show up as mismatching pixels.
        setCursor(Qt::CrossCursor);
        setGeometry(QRect(origin, size));
    }

    void setInverted(bool on)
    {
        inverted = on;
        // Only schedules the repaint; it happens once the event loop runs, as in the waits of
        // captureShowing().
        update();
    }

    static constexpr QPoint origin {137, 91};
    static constexpr QSize size {120, 80};
    bool inverted = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, patternPixel(x, y, inverted));
        QPainter(this).drawImage(0, 0, image);
    }
};

// Pixels of the window's area in the capture that differ from the pattern.
int mismatches(const QImage &capture, bool inverted)
{
    int count = 0;
    for (int y = 0; y < PatternWindow::size.height(); ++y) {
        for (int x = 0; x < PatternWindow::size.width(); ++x) {
            // Window coordinates are used directly as capture pixels, which holds at a device
            // pixel ratio of 1.
            const QPoint at = PatternWindow::origin + QPoint(x, y);
            // A pixel outside the capture counts as a mismatch, so a null image gives 9600 rather
            // than 0. Alpha is compared as well, and the pattern is opaque.
            if (!capture.rect().contains(at) || capture.pixel(at) != patternPixel(x, y, inverted))
                ++count;
        }
    }
    return count;
}

// Captures until the pattern shows (the window server paints asynchronously), at most 3 s.
QImage captureShowing(ScreenCapture &capture, bool inverted)
{
    QImage image;
    for (int attempt = 0; attempt < 60; ++attempt) {
        image = capture.capture();
        if (!image.isNull() && mismatches(image, inverted) == 0)
            break;
        QTest::qWait(50);
    }
    // After the last attempt this may still be null or show the wrong pattern, so callers check
    // the result again.
    return image;
}

void movePointerTo(const QPoint &point)
{
    Display *display = XOpenDisplay(nullptr);
    // A failure here leaves only this helper; the calling test carries on.
    ASSERT_NE(display, nullptr);
    XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, point.x(), point.y());
    XSync(display, False);
    XCloseDisplay(display);
}

struct TransportCase
{
    const char *name;
    ScreenCapture::Transport transport;
    // What usedSharedMemory() has to report after a capture with this transport.
    bool sharedMemory;
};

class ScreenCaptureTest : public ::testing::TestWithParam<TransportCase>
{
};

TEST_P(ScreenCaptureTest, FindsThePaintedWindowPixelExactWithoutThePointer)
{
    PatternWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The pointer over the window, showing the window's cross-hair cursor.
    movePointerTo(PatternWindow::origin + QPoint(60, 40));

    ScreenCapture capture(GetParam().transport);
    ASSERT_TRUE(capture.isAvailable());
    const QImage image = captureShowing(capture, false);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(capture.usedSharedMemory(), GetParam().sharedMemory);

    const QScreen *screen = QGuiApplication::primaryScreen();
    // virtualSize() spans all the screens of the desktop in points; the ratio turns it into device
    // pixels.
    EXPECT_EQ(image.size(), screen->virtualSize() * screen->devicePixelRatio());
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(mismatches(image, false), 0);
    // The first and last pixels of the desktop lie outside the pattern, so alpha is checked there
    // separately. A 24-bit X screen has no alpha of its own.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 255);

    // The next capture shows what changed since (a reused buffer is read afresh).
    window.setInverted(true);
    // Uses the same ScreenCapture object as before: a stale buffer would still hold the first
    // pattern and mismatch at all 9600 pixels.
    const QImage changed = captureShowing(capture, true);
    EXPECT_EQ(mismatches(changed, true), 0);
}

// The Automatic case expects shared memory, so it fails on an X server that can't provide it. The
// names become test name suffixes, which must be unique and limited to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Transports, ScreenCaptureTest,
    ::testing::Values(TransportCase {"SharedMemory", ScreenCapture::Transport::Automatic, true},
                      TransportCase {"PlainRequests", ScreenCapture::Transport::PlainRequests,
                                     false}),
    [](const auto &info) { return std::string(info.param.name); });

// Checks the free function for size alone; pixel content is compared in the parameterised test.
TEST(DesktopCapture, SharedCaptureHasTheDesktopsSize)
{
    const QImage image = platform::captureDesktop();
    ASSERT_FALSE(image.isNull());
    const QScreen *screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(image.size(), screen->virtualSize() * screen->devicePixelRatio());
}

} // namespace
