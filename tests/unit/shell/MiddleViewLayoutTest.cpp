// The middle column centred between the left and right columns.
#include <gtest/gtest.h>

#include "shell/MiddleViewLayout.h"

namespace {

TEST(MiddleViewLayout, CentresInTheRoomBetweenTheColumns)
{
    const struct
    {
        double parent, left, right, middle, x;
    } cases[] = {
        {800, 200, 150, 300, 275},  {801, 200, 150, 300, 275.5}, // keeps its half point
        {600, 200, 150, 300, 175}, // narrower room: left of the left column's edge
        {1090, 360, 380, 330, 370}, {0, 0, 0, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(shell::middleViewX(c.parent, c.left, c.right, c.middle), c.x) << c.parent;
}

} // namespace
