#include "toolkit/Resize.h"
#include "PictureSupport.h"
#include "toolkit/PictureOps.h"

#include <gtest/gtest.h>

#include <limits>

using namespace toolkit;
using namespace picturetest;

namespace {

Picture solid(QSizeF size)
{
    return solidCanvas(size, Qt::white);
}

} // namespace

TEST(Resize, longerSideTakesTheLength)
{
    const struct
    {
        QSizeF from;
        double length;
        QSizeF to;
    } cases[] = {{{1440, 900}, 500, {500, 312.5}}, {{900, 1440}, 500, {312.5, 500}},
                 {{800, 800}, 500, {500, 500}},    {{100, 50}, 400, {400, 200}},
                 {{1440, 900}, 144, {144, 90}},    {{1440, 900}, 72, {72, 45}},
                 {{2880, 1800}, 600, {600, 375}}};
    for (const auto &c : cases) {
        EXPECT_EQ(sizeForLongerSide(c.from, c.length), c.to);
        Picture picture = solid(c.from);
        const Picture resized = resizeToLongerSide(picture, c.length);
        ASSERT_FALSE(resized.isNull());
        EXPECT_EQ(resized.size, c.to);
        EXPECT_EQ(resized.image.size(), QSize(int(c.to.width()), int(c.to.height())));
        EXPECT_EQ(picture.size, c.to) << "the argument takes the new size";
        EXPECT_EQ(picture.image.size(), QSize(int(c.from.width()), int(c.from.height())));
    }
}

TEST(Resize, exactSizeDistorts)
{
    Picture picture = solid({1440, 900});
    const Picture resized = resizeToSize(picture, {100, 100});
    EXPECT_EQ(resized.size, QSizeF(100, 100));
    EXPECT_EQ(resized.image.size(), QSize(100, 100));
    EXPECT_EQ(picture.size, QSizeF(100, 100));
}

TEST(Resize, anInvalidPictureGivesNothingAndOneLogLine)
{
    Picture invalid;
    invalid.size = {30, 20};
    const struct
    {
        const char *name;
        Picture (*resize)(Picture &);
    } cases[] = {{"longer side", [](Picture &p) { return resizeToLongerSide(p, 500); }},
                 {"exact size",
                  [](Picture &p) {
                      return resizeToSize(p, {10, 10});
                  }},
                 {"scale", [](Picture &p) { return rescale(p, 2, 1); }}};
    for (const auto &c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(c.resize(invalid).isNull()) << c.name;
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(log, "PointerShot: Invalid Image\n") << c.name;
        EXPECT_EQ(invalid.size, QSizeF(30, 20)) << c.name;
    }
}

TEST(Resize, lengthsThatGiveNoPictureAreRefused)
{
    for (const double length : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), 1e12}) {
        Picture picture = solid({100, 50});
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(resizeToLongerSide(picture, length).isNull()) << length;
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << length;
        EXPECT_EQ(picture.size, QSizeF(100, 50)) << length;
    }
}

TEST(Rescale, sizeIsTheScaledPointSize)
{
    const struct
    {
        QSizeF from;
        double scale;
        QSizeF to;
        QSize pixels;
    } cases[] = {{{64, 32}, 1, {64, 32}, {64, 32}},
                 {{64, 32}, 2, {128, 64}, {128, 64}},
                 {{64, 32}, 0.5, {32, 16}, {32, 16}},
                 {{1440, 900}, 4, {5760, 3600}, {5760, 3600}},
                 {{25, 15}, 0.5, {12.5, 7.5}, {12, 7}}};
    for (const auto &c : cases) {
        const Picture scaled = rescale(solid(c.from), c.scale, 1);
        EXPECT_EQ(scaled.size, c.to) << c.scale;
        EXPECT_EQ(scaled.image.size(), c.pixels) << c.scale;
    }
    for (const double scale : {0.0, -1.0, 1e9, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(rescale(solid({64, 32}), scale, 1).isNull()) << scale;
}

TEST(Rescale, keepsTheQuadrantsInPlace)
{
    const Picture doubled = rescale(quadrants(), 2, 1);
    ASSERT_EQ(doubled.image.size(), QSize(80, 80));
    EXPECT_TRUE(regionIs(doubled, 2, 2, 38, 38, kBlue));
    EXPECT_TRUE(regionIs(doubled, 42, 42, 78, 78, kGreen));
    const Picture same = rescale(quadrants(), 1, 1);
    EXPECT_TRUE(same.image == quadrants().image);
    const Picture halved = rescale(quadrants(), 0.5, 1);
    EXPECT_TRUE(regionIs(halved, 0, 10, 9, 20, kRed));
}

TEST(Rescale, theJpegRouteLosesTransparency)
{
    const Picture half = solidCanvas({16, 16}, QColor::fromRgbF(0, 0, 1, 0.5));
    const Picture kept = rescale(half, 1, 1);
    EXPECT_NEAR(qAlpha(kept.image.pixel(8, 8)), 128, 1);
    const Picture flattened = rescale(half, 1, 0);
    EXPECT_EQ(flattened.size, QSizeF(16, 16));
    EXPECT_EQ(qAlpha(flattened.image.pixel(8, 8)), 255);
}
