// Under Xvfb: the root window gets a cursor this test makes, so its picture and hot spot are
// known.
#include "platform/CurrentCursor.h"

#include <QTest>
#include <gtest/gtest.h>

#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>

namespace {

// Gives the root window a two-coloured cursor over a separate X connection, puts the pointer over
// the root, and checks that platform::currentCursor() returns the same pixels and hot spot.
// RootCursor owns both the connection and the cursor, so it has to stay alive while the test
// polls. Width differs from height and the left half from the right, so swapped sides or a
// mirrored picture would fail.
constexpr int width = 20;
constexpr int height = 16;
constexpr quint32 leftColour = 0xffff0000; // opaque red
// Premultiplied means no channel exceeds alpha: full green at alpha 0x80 is stored as green 0x80.
constexpr quint32 rightColour = 0x80008000; // half-transparent green, premultiplied

class RootCursor
{
public:
    RootCursor() : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        XcursorImage *image = XcursorImageCreate(width, height);
        image->xhot = 3;
        image->yhot = 5;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image->pixels[y * width + x] = x < width / 2 ? leftColour : rightColour;
        m_cursor = XcursorImageLoadCursor(m_display, image);
        // The loaded cursor lives in the X server, so the client-side image can go at once.
        XcursorImageDestroy(image);
        const Window root = DefaultRootWindow(m_display);
        XDefineCursor(m_display, root, m_cursor);
        // Far from any window, over the root.
        XWarpPointer(m_display, 0, root, 0, 0, 0, 0, 1500, 900);
        // Without this the requests could still sit in this connection's buffer while the test
        // reads the cursor.
        XSync(m_display, False);
    }
    ~RootCursor()
    {
        if (!m_display)
            return;
        XUndefineCursor(m_display, DefaultRootWindow(m_display));
        XFreeCursor(m_display, m_cursor);
        XCloseDisplay(m_display);
    }
    bool isValid() const { return m_display && m_cursor; }

private:
    Display *m_display;
    Cursor m_cursor = 0;
};

TEST(CurrentCursor, IsThePictureAndHotSpotOfTheCursorShown)
{
    const RootCursor rootCursor;
    ASSERT_TRUE(rootCursor.isValid());
    platform::CursorPicture cursor;
    // Polls for at most 40 x 50 ms, taking the 20 x 16 size as the sign that the new cursor is
    // showing.
    for (int attempt = 0; attempt < 40 && cursor.image.size() != QSize(width, height); ++attempt) {
        cursor = platform::currentCursor();
        QTest::qWait(50);
    }
    ASSERT_FALSE(cursor.isNull());
    EXPECT_EQ(cursor.image.size(), QSize(width, height));
    EXPECT_EQ(cursor.image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(cursor.hotSpot, QPoint(3, 5));
    EXPECT_TRUE(cursor.image.rect().contains(cursor.hotSpot));
    EXPECT_EQ(cursor.image.pixel(0, 0), leftColour);
    // Columns 9 and 10 are the two sides of the colour boundary, so a shift by one column fails
    // here.
    EXPECT_EQ(cursor.image.pixel(width / 2 - 1, height - 1), leftColour);
    EXPECT_EQ(cursor.image.pixel(width / 2, 0), rightColour);
    EXPECT_EQ(cursor.image.pixel(width - 1, height - 1), rightColour);
}

} // namespace
