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
        input.visibleFrames = {QRectF(0, 30, 1920, 1050)};
        const auto placed = placeMainWindow(input);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->frame, c.frame);
        EXPECT_EQ(placed->storeFrame, c.store);
    }
}

// Screens of common sizes, each with a panel, and a window of 1140 x 800 (minimum 980 x 640)
// under a 30-point title bar, with a 24-point menu bar at the top of its frame. Wherever it
// goes, the title bar and the menu bar are on a visible area.
TEST(WindowPlacement, TheTitleBarStaysOnAScreen)
{
    const QRectF small(0, 0, 1024, 740); // 1024 x 768, panel at the top
    const QRectF laptop(0, 40, 1366, 728); // 1366 x 768, panel at the bottom
    const QRectF wide(0, 0, 1920, 1052); // 1920 x 1080, panel at the top
    const QRectF tiny(0, 0, 800, 600); // smaller than the window can be
    const QStringList none(20, QStringLiteral("0"));
    const struct
    {
        const char *name;
        QList<QRectF> visible; // the last screen last
        bool alwaysCentre;
        QStringList stored;
        QRectF frame;
        bool store;
    } cases[] = {
        // Shrunk to the room under the title bar; centred it would leave the title bar 15 points
        // above the screen, so it is fitted into the visible area instead.
        {"1024 x 768", {small}, false, none, QRectF(0, 0, 1024, 710), true},
        {"1024 x 768, switch on",
         {small},
         true,
         frameValues("900", "600", "10", "20"),
         QRectF(0, 0, 1024, 710),
         false},
        // Only the height has to give; the centring keeps its formula.
        {"1366 x 768", {laptop}, false, none, QRectF(113, 15, 1140, 698), true},
        {"1920 x 1080", {wide}, false, none, QRectF(390, 126, 1140, 800), true},
        // The centring uses the last screen's size; the frame it gives lies on the first screen,
        // whose visible area holds the title bar.
        {"two screens, small one last",
         {wide, small.translated(1920, 0)},
         false,
         none,
         QRectF(0, 15, 1024, 710),
         true},
        {"two screens, wide one last",
         {small, wide.translated(1024, 0)},
         false,
         none,
         QRectF(390, 126, 1140, 800),
         true},
        {"smaller than the minimum", {tiny}, false, none, QRectF(0, -70, 980, 640), true},
        {"stored title above the screen",
         {small},
         false,
         frameValues("1000", "700", "0", "100"),
         QRectF(0, 0, 1024, 710),
         true},
        {"stored title bar at the top edge",
         {small},
         false,
         frameValues("1000", "700", "0", "10"),
         QRectF(0, 10, 1000, 700),
         false},
        {"stored on a screen that is gone",
         {wide},
         false,
         frameValues("1000", "700", "1900", "0"),
         QRectF(390, 126, 1140, 800),
         true},
        {"stored on the second screen",
         {wide, small.translated(1920, 0)},
         false,
         frameValues("1000", "700", "1930", "0"),
         QRectF(1930, 0, 1000, 700),
         false},
        // A stored frame smaller than the minimum grows from its stored origin.
        {"stored below the minimum",
         {wide},
         false,
         frameValues("600", "400", "100", "50"),
         QRectF(100, 50, 980, 640),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlacementInput input;
        input.windowValues = c.stored;
        input.alwaysCentre = c.alwaysCentre;
        input.currentSize = QSizeF(1140, 800);
        input.minimumSize = QSizeF(980, 640);
        input.visibleSize = c.visible.last().size();
        input.visibleFrames = c.visible;
        input.frameMargins = QMarginsF(0, 30, 0, 0);
        input.menuBarHeight = 24;
        const auto placed = placeMainWindow(input);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->frame, c.frame);
        EXPECT_EQ(placed->storeFrame, c.store);
        EXPECT_TRUE(titleReachable(placed->frame, input));
    }
}

// A shown window under a title bar of 20 points with 1-point borders and a 5-point bottom edge
// (openbox's), a 24-point menu bar and a minimum of 980 x 640: where its title bar or menu bar is
// out of reach, it moves, shrinking where it must, until the whole decorated window is inside.
TEST(WindowPlacement, AShownWindowIsFittedIntoTheVisibleArea)
{
    const QRectF wide(0, 0, 1920, 1080);
    const QRectF small(1920, 0, 1024, 768); // to the right of the wide one
    const struct
    {
        const char *name;
        QList<QRectF> visible; // the last screen last
        QRectF frame;
        std::optional<QRectF> fitted;
    } cases[] = {
        {"title bar on the screen", {wide}, QRectF(100, 100, 800, 600), std::nullopt},
        {"title bar at the top edge", {wide}, QRectF(100, 255, 1140, 800), std::nullopt},
        {"filling a 1024 x 768 screen",
         {QRectF(0, 0, 1024, 768)},
         QRectF(0, 0, 1024, 768),
         QRectF(1, 5, 1022, 743)},
        {"above the screen, room below",
         {wide},
         QRectF(300, 500, 1140, 800),
         QRectF(300, 260, 1140, 800)},
        {"below the screen", {wide}, QRectF(100, -900, 1140, 800), QRectF(100, 5, 1140, 800)},
        {"panel at the bottom",
         {QRectF(0, 40, 1366, 728)},
         QRectF(113, 0, 1140, 768),
         QRectF(113, 45, 1140, 703)},
        // The small screen holds most of the frame, though the wide one is last.
        {"past the right edge of a second screen",
         {small, wide},
         QRectF(2500, 100, 1000, 700),
         QRectF(1943, 48, 1000, 700)},
        {"on no screen: the last one",
         {wide, small},
         QRectF(5000, 3000, 1000, 700),
         QRectF(1943, 48, 1000, 700)},
        // Too large even at its minimum: the left edge and the title bar stay inside.
        {"screen smaller than the minimum",
         {QRectF(0, 0, 800, 600)},
         QRectF(0, 0, 1000, 700),
         QRectF(1, -60, 980, 640)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlacementInput input;
        input.minimumSize = QSizeF(980, 640);
        input.visibleFrames = c.visible;
        input.frameMargins = QMarginsF(1, 20, 1, 5);
        input.menuBarHeight = 24;
        const auto fitted = fitShownFrame(c.frame, input);
        EXPECT_EQ(fitted, c.fitted);
        if (fitted) {
            EXPECT_TRUE(titleReachable(*fitted, input));
        }
    }
}

// A stored frame is judged by its menu bar before the window is shown: the decoration there is
// only expected, and a window dragged up to the top edge under a thinner title bar stays put.
TEST(WindowPlacement, TheExpectedDecorationDoesNotMoveAStoredFrame)
{
    PlacementInput input;
    input.windowValues = frameValues("1000", "700", "10", "48");
    input.currentSize = QSizeF(1140, 800);
    input.visibleSize = QSizeF(1024, 768);
    input.visibleFrames = {QRectF(0, 0, 1024, 768)};
    input.frameMargins = expectedFrameMargins;
    input.menuBarHeight = 24;
    const auto placed = placeMainWindow(input);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->frame, QRectF(10, 48, 1000, 700));
    EXPECT_FALSE(placed->storeFrame);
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
