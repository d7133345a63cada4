#include "store/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace store;

namespace {

QStringList frameValues(const char *w, const char *h, const char *x, const char *y)
{
    return {QLatin1String(w), QLatin1String(h), QLatin1String(x), QLatin1String(y)};
}

// Switch 01 against the stored frame, on a 1920 x 1080 screen with a 1920 x 1050 visible area
// and a main window of 900 x 600 before placing.
TEST(WindowPlacement, SwitchAgainstStoredFrames)
{
    const QRectF centred(510, 225, 900, 600);
    const struct
    {
        const char *name;
        bool alwaysCentre;
        QStringList stored;
        QRectF frame;
        bool store;
    } cases[] = {
        {"first launch", false, QStringList(20, QStringLiteral("0")), centred, true},
        {"stored frame", false, frameValues("800", "600", "100", "200"), QRectF(100, 200, 800, 600),
         false},
        {"fractions kept", false, frameValues("800.5", "600.25", "-10.5", "30.75"),
         QRectF(-10.5, 30.75, 800.5, 600.25), false},
        {"switch on", true, frameValues("800", "600", "100", "200"), centred, false},
        {"switch on, first launch", true, QStringList(20, QStringLiteral("0")), centred, false},
        {"zero height", false, frameValues("800", "0", "100", "200"), centred, true},
        {"negative width", false, frameValues("-800", "600", "100", "200"), centred, true},
        {"not a number", false, frameValues("wide", "600", "100", "200"), centred, true},
        {"leading number", false, frameValues("800px", "600", "100", "200"),
         QRectF(100, 200, 800, 600), false},
        {"short table", false, QStringList {QStringLiteral("800")}, centred, true},
        {"empty table", false, QStringList(), centred, true},
        {"frame on no screen", false, frameValues("800", "600", "5000", "3000"), centred, true},
        {"frame partly on the screen", false, frameValues("800", "600", "1800", "-500"),
         QRectF(1800, -500, 800, 600), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlacementInput input;
        input.windowValues = c.stored;
        input.alwaysCentre = c.alwaysCentre;
        input.currentSize = QSizeF(900, 600);
        input.visibleSize = QSizeF(1920, 1050);
        input.screenFrames = {QRectF(0, 0, 1920, 1080)};
        const auto placed = placeMainWindow(input);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->frame, c.frame);
        EXPECT_EQ(placed->storeFrame, c.store);
    }
}

TEST(WindowPlacement, AnUnreadTableLeavesTheWindowAlone)
{
    PlacementInput input;
    input.currentSize = QSizeF(900, 600);
    input.visibleSize = QSizeF(1920, 1050);
    EXPECT_FALSE(placeMainWindow(input));
    input.alwaysCentre = true;
    EXPECT_FALSE(placeMainWindow(input));
}

TEST(WindowPlacement, CentringIsNotRounded)
{
    EXPECT_EQ(centredFrame(QSizeF(901, 601), QSizeF(1440, 877)), QRectF(269.5, 138, 901, 601));
    EXPECT_EQ(centredFrame(QSizeF(2000, 1200), QSizeF(1440, 877)),
              QRectF(-280, -161.5, 2000, 1200));
}

} // namespace
