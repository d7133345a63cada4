// The preview's fit on black and the clip mask over the capture.
#include "PictureSupport.h"

#include "capture/PreviewPicture.h"
#include "toolkit/PictureOps.h"

using namespace picturetest;

namespace {

const QRgb kBlack = qRgb(0, 0, 0);

TEST(PreviewFit, TheSmallerRatioWinsAndCentresTheOtherWay)
{
    const struct
    {
        QSizeF pane, picture;
        double scale;
        QSizeF fitted;
        QPointF origin;
    } cases[] = {
        {{600, 300}, {2880, 1800}, 1.0 / 6, {480, 300}, {60, 0}},
        {{600, 400}, {1440, 900}, 600.0 / 1440, {600, 375}, {0, 12.5}},
        {{720, 450}, {1440, 900}, 0.5, {720, 450}, {0, 0}},
        // Equal ratios take the width's.
        {{300, 300}, {600, 600}, 0.5, {300, 300}, {0, 0}},
        {{300, 600}, {100, 100}, 3, {300, 300}, {0, 150}},
    };
    for (const auto &c : cases) {
        const auto fit = capture::previewFit(c.pane, c.picture);
        ASSERT_TRUE(fit);
        EXPECT_DOUBLE_EQ(fit->scale, c.scale);
        EXPECT_NEAR(fit->fitted.width(), c.fitted.width(), 1e-9);
        EXPECT_NEAR(fit->fitted.height(), c.fitted.height(), 1e-9);
        EXPECT_NEAR(fit->origin.x(), c.origin.x(), 1e-9);
        EXPECT_NEAR(fit->origin.y(), c.origin.y(), 1e-9);
    }
}

TEST(PreviewFit, NothingWithoutExtent)
{
    const QSizeF empties[] = {{0, 100}, {100, 0}, {-5, 10}, {qInf(), 10}};
    for (const QSizeF &empty : empties) {
        EXPECT_FALSE(capture::previewFit(empty, {100, 100}));
        EXPECT_FALSE(capture::previewFit({100, 100}, empty));
    }
}

TEST(FittedPreview, BarsAreBlackAndThePictureKeepsItsQuadrants)
{
    // 40 x 40 quadrants into a pane of 80 x 40: scaled by 1, bars 20 wide left and right.
    const Picture preview = capture::fittedPreview(quadrants(), QSizeF(80, 40));
    ASSERT_EQ(preview.size, QSizeF(80, 40));
    EXPECT_TRUE(regionIs(preview, 0, 0, 20, 40, kBlack));
    EXPECT_TRUE(regionIs(preview, 60, 0, 80, 40, kBlack));
    EXPECT_TRUE(regionIs(preview, 20, 20, 40, 40, kRed));
    EXPECT_TRUE(regionIs(preview, 40, 20, 60, 40, kGreen));
    EXPECT_TRUE(regionIs(preview, 20, 0, 40, 20, kBlue));
    EXPECT_TRUE(regionIs(preview, 40, 0, 60, 20, kYellow));

    // A pane taller than wide: bars above and below, then the longer side made the width.
    const Picture tall = capture::fittedPreview(quadrants(), QSizeF(40, 80));
    EXPECT_EQ(tall.size, QSizeF(20, 40));
}

TEST(FittedPreview, NoPictureGivesBlackAndNoPaneGivesNothing)
{
    const Picture black = capture::fittedPreview(Picture(), QSizeF(30, 20));
    ASSERT_EQ(black.size, QSizeF(30, 20));
    EXPECT_TRUE(regionIs(black, 0, 0, 30, 20, kBlack));
    EXPECT_TRUE(capture::fittedPreview(quadrants(), QSizeF(0, 0)).isNull());
}

TEST(ClipMask, HoleIsFlippedWithTheScreenHeightAndSitsAtTheCaptureBottom)
{
    // A capture taller than the screen (another screen above it): the mask covers the bottom.
    const QRgb white = qRgb(255, 255, 255);
    const Picture captured = toolkit::solidCanvas(QSizeF(60, 50), QColor(white));
    const QRectF hole(10, 5, 20, 10); // bottom-left origin on a 60 x 30 screen
    const Picture mask = capture::clipMask(QSizeF(60, 30), QColor(Qt::black), hole, false);
    ASSERT_EQ(mask.size, QSizeF(60, 30));
    EXPECT_TRUE(regionIs(mask, 10, 5, 30, 15, kClear));
    EXPECT_TRUE(regionIs(mask, 0, 15, 60, 30, kBlack));

    const Picture masked = capture::maskedCapture(captured, mask);
    ASSERT_EQ(masked.size, QSizeF(60, 50));
    EXPECT_TRUE(regionIs(masked, 10, 5, 30, 15, white));
    EXPECT_TRUE(regionIs(masked, 0, 0, 10, 30, kBlack));
    EXPECT_TRUE(regionIs(masked, 0, 30, 60, 50, white));

    // A region running past the screen's edge: the hole simply reaches the mask's edge.
    const Picture edge
        = capture::clipMask(QSizeF(60, 30), QColor(Qt::black), QRectF(50, 20, 300, 200), false);
    ASSERT_EQ(edge.size, QSizeF(60, 30));
    EXPECT_TRUE(regionIs(edge, 50, 20, 60, 30, kClear));
    EXPECT_TRUE(regionIs(edge, 0, 0, 50, 30, kBlack));
    EXPECT_TRUE(regionIs(edge, 50, 0, 60, 20, kBlack));
}

TEST(ClipMask, DoubledOnAHighResolutionScreenAndPartlyOpaqueColoursDarken)
{
    const QRectF hole(10, 5, 20, 10);
    const Picture mask = capture::clipMask(QSizeF(60, 30), QColor(0, 0, 0, 128), hole, true);
    ASSERT_EQ(mask.size, QSizeF(120, 60));
    EXPECT_TRUE(regionIs(mask, 21, 11, 59, 29, kClear));

    const Picture captured = toolkit::solidCanvas(QSizeF(120, 60), QColor(255, 255, 255));
    const Picture masked = capture::maskedCapture(captured, mask);
    const QRgb outside = at(masked, 100, 50);
    EXPECT_GT(qRed(outside), 100);
    EXPECT_LT(qRed(outside), 160);
    EXPECT_EQ(at(masked, 40, 20), qRgb(255, 255, 255));
}

} // namespace
