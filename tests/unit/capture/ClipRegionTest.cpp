// The clip rectangle of each corner, the fit on the screen, and the checks of the typed values.
#include "capture/ClipRegion.h"
#include "capture/CursorComposition.h"

#include <gtest/gtest.h>

namespace {

// The region lists corner, x, y, width and height. Corners 1 and 3 take x as it is, while 2 and 4
// measure from the right: 1440 - 10 - 300 = 1130. Corners 3 and 4 take y as it is, while 1 and 2
// measure from the opposite edge: 900 - 20 - 200 = 680. Other corner numbers give no rectangle.
TEST(ClipRectangle, EachCornerMeasuresFromItsOwnEdges)
{
    const QSizeF screen(1440, 900);
    const struct
    {
        qint64 corner;
        std::optional<QRectF> expected;
    } cases[] = {
        {1, QRectF(10, 680, 300, 200)},
        {2, QRectF(1130, 680, 300, 200)},
        {3, QRectF(10, 20, 300, 200)},
        {4, QRectF(1130, 20, 300, 200)},
        {0, std::nullopt},
        {5, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto &c : cases) {
        const capture::ClipRegion region {c.corner, 10, 20, 300, 200};
        EXPECT_EQ(capture::clipRectangle(region, screen), c.expected) << "corner " << c.corner;
    }
}

TEST(ClipRectangle, FitsTheScreenWithItsEdgesIncluded)
{
    const QSizeF screen(1440, 900);
    const struct
    {
        capture::ClipRegion region;
        bool fits;
    } cases[] = {
        {{1, 0, 0, 1440, 900}, true},    {{2, 1240, 700, 200, 200}, true},
        {{3, 1241, 0, 200, 200}, false}, {{4, 0, 701, 200, 200}, false},
        {{1, 10, 20, 5000, 200}, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(capture::fitsScreen(c.region, screen), c.fits)
            << c.region.x << " + " << c.region.width << ", " << c.region.y << " + "
            << c.region.height;
    }
}

TEST(FieldChecks, GlowValues)
{
    const struct
    {
        const char *text;
        double maximum;
        bool valid;
    } cases[] = {
        {"0", capture::kMaxGlowSize, true},        {"1024", capture::kMaxGlowSize, true},
        {"1024.5", capture::kMaxGlowSize, false},  {"-1", capture::kMaxGlowSize, false},
        {"", capture::kMaxGlowSize, false},        {"12abc", capture::kMaxGlowSize, false},
        {"1e3", capture::kMaxGlowSize, false},     {"inf", capture::kMaxGlowSize, false},
        {"24\n", capture::kMaxGlowSize, false},    {"256", capture::kMaxOutlineWidth, true},
        {"257", capture::kMaxOutlineWidth, false}, {"128", capture::kMaxShadowSize, true},
        {"128.5", capture::kMaxShadowSize, false}, {"7.5", capture::kMaxGlowSize, true},
        {"7.5", capture::kMaxOutlineWidth, true},  {"7.5", capture::kMaxShadowSize, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(capture::isGlowValueValid(QString::fromUtf8(c.text), c.maximum), c.valid)
            << '"' << c.text << "\" up to " << c.maximum;
    }
}

TEST(FieldChecks, ClipOffsetsAndSizes)
{
    const struct
    {
        const char *text;
        bool offsetValid; // on an extent of 1440
        bool sizeValid;
    } cases[] = {
        {"0", true, false},   {"007", false, false},  {"+5", false, false},
        {"-1", false, false}, {"12.5", false, false}, {"", false, false},
        {"1440", true, true}, {"1441", false, true},  {"199", true, false},
        {"200", true, true},  {"5000", false, true},  {"99999999999999999999999", false, true},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(capture::isClipOffsetValid(text, 1440), c.offsetValid) << '"' << c.text << '"';
        EXPECT_EQ(capture::isClipSizeValid(text), c.sizeValid) << '"' << c.text << '"';
    }
}

TEST(FieldChecks, TypedCursorCoordinates)
{
    const struct
    {
        const char *text;
        bool valid;
    } cases[] = {
        {"512.3", true}, {"0", true},    {"-20", true},  {".5", true},   {"", false},
        {"abc", false},  {"12a", false}, {"1,5", false}, {"1e3", false}, {"nan", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(capture::isPositionValid(QString::fromUtf8(c.text)), c.valid)
            << '"' << c.text << '"';
}

} // namespace
