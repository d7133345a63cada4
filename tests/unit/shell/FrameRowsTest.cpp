// Window frames as the Windows table stores them.
#include <gtest/gtest.h>

#include "shell/FrameRows.h"

namespace {

struct FrameCase
{
    QRectF frame;
    int window;
    const char *width, *height, *left, *top;
};

TEST(FrameRows, WritesWidthHeightOriginInThatOrder)
{
    const FrameCase cases[] = {
        {{100, 200, 900, 650}, 0, "900", "650", "100", "200"},
        // Left of the main screen: a negative origin keeps its minus sign.
        {{-1440, 20, 800, 600}, 0, "800", "600", "-1440", "20"},
        // Below the main screen, with half points.
        {{100.5, -300.25, 1440.5, 899.5}, 1, "1440.5", "899.5", "100.5", "-300.25"},
        // Single precision: 0.1 is written as the float it becomes, not as a double's digits.
        {{0.1, 0, 1e-3, 1234567.4}, 2, "0.001", "1234567", "0.1", "0"},
    };
    for (const FrameCase &c : cases) {
        const QList<shell::FrameRow> rows = shell::frameRows(c.frame, c.window);
        ASSERT_EQ(rows.size(), 4);
        const QString n = QString::number(c.window);
        EXPECT_EQ(rows[0].field, "Width" + n);
        EXPECT_EQ(rows[1].field, "Height" + n);
        EXPECT_EQ(rows[2].field, "Left" + n);
        EXPECT_EQ(rows[3].field, "Top" + n);
        EXPECT_EQ(rows[0].value, QLatin1String(c.width)) << c.width;
        EXPECT_EQ(rows[1].value, QLatin1String(c.height)) << c.height;
        EXPECT_EQ(rows[2].value, QLatin1String(c.left)) << c.left;
        EXPECT_EQ(rows[3].value, QLatin1String(c.top)) << c.top;
    }
}

} // namespace
