// Without an X display every X-backed facility reports a clear failure and nothing crashes.
// DISPLAY is removed before any of them opens a connection.
#include "platform/CurrentCursor.h"
#include "platform/CursorTheme.h"
#include "platform/PointerMonitor.h"
#include "platform/ScreenCapture.h"

#include <gtest/gtest.h>

namespace {

class NoDisplay : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { qunsetenv("DISPLAY"); }
};

TEST_F(NoDisplay, CaptureGivesANullImage)
{
    platform::ScreenCapture capture;
    EXPECT_FALSE(capture.isAvailable());
    EXPECT_TRUE(capture.capture().isNull());
    EXPECT_TRUE(platform::captureDesktop().isNull());
}

TEST_F(NoDisplay, CurrentCursorIsNull)
{
    const platform::CursorPicture cursor = platform::currentCursor();
    EXPECT_TRUE(cursor.isNull());
    EXPECT_EQ(cursor.hotSpot, QPoint(0, 0));
}

TEST_F(NoDisplay, ThemeNeedsNoDisplay)
{
    qunsetenv("XCURSOR_THEME");
    EXPECT_FALSE(platform::cursorThemeName().isEmpty());
    EXPECT_FALSE(platform::standardCursors().constFirst().isNull());
    EXPECT_FALSE(platform::systemCursorsFolder().isEmpty());
}

TEST_F(NoDisplay, PointerMonitorStaysInactive)
{
    platform::PointerMonitor monitor;
    EXPECT_FALSE(monitor.isActive());
}

} // namespace
