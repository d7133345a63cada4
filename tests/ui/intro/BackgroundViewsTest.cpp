// The solid and gradient backgrounds: what they paint, when they build their pictures, and the
// main window's background following the window's size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <memory>

#include "LaunchedApp.h"
#include "views/BackView1.h"
#include "views/BackgroundView0.h"
#include "views/BackgroundView1.h"
#include "views/BackgroundView10.h"
#include "views/BackgroundView11.h"
#include "views/BackgroundView12.h"
#include "views/BackgroundView13.h"
#include "views/BackgroundView14.h"
#include "views/BackgroundView2.h"
#include "views/BackgroundView3.h"
#include "views/BackgroundView4.h"
#include "views/BackgroundView5.h"

namespace {

// Opaque green is none of the colours in the solid table below, so a pixel that still holds it was
// not painted.
const QRgb untouched = qRgba(0, 255, 0, 255);

// What a view paints over a target already filled with green, for the region asked for (all of
// the view when empty).
QImage paintedOver(QWidget &view, const QRegion &region = {})
{
    // pixel() undoes the premultiplication. The solid colours compared have alpha 0 or 255, where
    // that round trip is exact.
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(untouched);
    // The empty flags switch off render()'s default of filling the window background and drawing
    // children, so what lands on the green comes from the view's own painting.
    view.render(&target, QPoint(), region, QWidget::RenderFlags());
    return target;
}

// Returns the base type so that one function pointer type, unique_ptr<QWidget>(QSize), fits every
// view class in the case tables. The size is set before a caller wakes the view, because a picture
// is built for the frame of that moment.
template<class View>
std::unique_ptr<QWidget> makeView(QSize size)
{
    auto view = std::make_unique<View>();
    view->resize(size);
    return view;
}

TEST(SolidBackgrounds, PaintTheirColourOverWhatWasThere)
{
    struct Case
    {
        const char *name;
        std::unique_ptr<QWidget> (*make)(QSize);
        QRgb color;
    };
    // BackgroundView3 expects alpha 0 over opaque green. Ordinary source-over blending of a
    // transparent colour would leave the green, so this case passes only if the view replaces
    // pixels instead of blending.
    const Case cases[] = {
        {"BackgroundView0", &makeView<BackgroundView0>, qRgba(0, 0, 0, 255)},
        {"BackgroundView2", &makeView<BackgroundView2>, qRgba(89, 92, 94, 255)},
        {"BackgroundView3", &makeView<BackgroundView3>, qRgba(0, 0, 0, 0)},
        {"BackgroundView4", &makeView<BackgroundView4>, qRgba(70, 70, 70, 255)},
        {"BackgroundView5", &makeView<BackgroundView5>, qRgba(70, 70, 70, 255)},
        {"BackView1", &makeView<BackView1>, qRgba(0, 0, 26, 255)},
    };
    for (const Case &c : cases) {
        const auto view = c.make(QSize(40, 30));
        const QImage whole = paintedOver(*view);
        // Three corners and the middle; in a 40 x 30 image the last valid pixel is (39, 29).
        for (const QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(20, 15), QPoint(39, 29)})
            EXPECT_EQ(whole.pixel(p), c.color) << c.name << " at " << p.x() << "," << p.y();

        // Only the area asked for changes.
        const QImage part = paintedOver(*view, QRegion(0, 0, 10, 10));
        EXPECT_EQ(part.pixel(5, 5), c.color) << c.name;
        EXPECT_EQ(part.pixel(20, 20), untouched) << c.name;
        // The region covers x 0 to 9, so x 10 is the first column outside it and shows a clip that
        // is one pixel too wide.
        EXPECT_EQ(part.pixel(10, 5), untouched) << c.name;
    }
}

// Neither show(), painting nor resizing builds anything on this view. The tests below start the
// picture with awakeFromNib() or refresh().
TEST(GradientBackgrounds, NeverWokenTheyDrawNothing)
{
    BackgroundView10 view;
    view.resize(120, 80);
    view.show();
    EXPECT_FALSE(view.hasBeenBuilt());
    EXPECT_TRUE(view.picture().isNull());
    EXPECT_TRUE(view.colorArray().isEmpty());
    EXPECT_TRUE(view.dict().isEmpty());
    // Painting must cope with a null picture, because a view can be rendered before it is woken.
    const QImage painted = paintedOver(view);
    EXPECT_EQ(painted.pixel(0, 0), untouched);
    EXPECT_EQ(painted.pixel(119, 79), untouched);
    // Nor does a resize build the first picture.
    view.resize(200, 100);
    EXPECT_TRUE(view.picture().isNull());
}

// The 300 x 200 frame shows which sides a class takes from its frame: BackgroundView12 takes the
// height but is 6400 wide. BackgroundView14 takes neither, since its 356 x 6500 comes out again
// for a 400 x 300 view further down.
TEST(GradientBackgrounds, PictureSizesAndStopsOfEachClass)
{
    struct Case
    {
        const char *name;
        std::unique_ptr<QWidget> (*make)(QSize);
        QSizeF picture;
        qsizetype stops;
        // Compared as text, so "0.0f" and "0.000000" are different answers although both mean
        // position zero.
        QStringList firstStop; // red, green, blue, alpha, position
    };
    const QSize frame(300, 200);
    const Case cases[] = {
        {"BackgroundView10",
         &makeView<BackgroundView10>,
         {300, 200},
         2,
         {"0", "0", "10", "100", "0.0f"}},
        {"BackgroundView11",
         &makeView<BackgroundView11>,
         {230, 200},
         2,
         {"255", "173", "0", "100", "0.000000"}},
        {"BackgroundView12",
         &makeView<BackgroundView12>,
         {6400, 200},
         3,
         {"127", "127", "127", "100", "0.000000"}},
        {"BackgroundView13",
         &makeView<BackgroundView13>,
         {300, 200},
         2,
         {"181", "254", "1", "100", "0.0f"}},
        {"BackgroundView14",
         &makeView<BackgroundView14>,
         {356, 6500},
         3,
         {"218", "236", "252", "100", "0.000000"}},
        {"BackgroundView1",
         &makeView<BackgroundView1>,
         {300, 200},
         3,
         {"28", "117", "223", "100", "0.000000"}},
    };
    for (const Case &c : cases) {
        const auto widget = c.make(frame);
        // The cast is unchecked, so a class added to this table has to derive from
        // GradientBackground.
        auto *view = static_cast<views::GradientBackground *>(widget.get());
        view->awakeFromNib();
        EXPECT_EQ(view->picture().size, c.picture) << c.name;
        // The image has one pixel for each point of the picture's size.
        EXPECT_EQ(view->picture().image.size(), c.picture.toSize()) << c.name;
        // Stops the test here on a wrong count, since first() and last() below need a list that is
        // not empty.
        ASSERT_EQ(view->colorArray().size(), c.stops) << c.name;
        const views::ColorStop &first = view->colorArray().first();
        EXPECT_EQ((QStringList {first.value("red"), first.value("green"), first.value("blue"),
                                first.value("alpha"), first.value("position")}),
                  c.firstStop)
            << c.name;
        // After a build, dict() still holds the stop that was added last.
        EXPECT_EQ(view->dict(), view->colorArray().last()) << c.name;
    }
}

// Six builds in total. If a refresh appended its stops instead of starting the list again, the
// count would be 12 rather than 2.
TEST(GradientBackgrounds, RefreshesKeepTheStopListAndMakeTheSamePicture)
{
    BackgroundView10 view;
    view.resize(260, 90);
    view.refresh();
    const QImage first = view.picture().image;
    for (int i = 0; i < 5; ++i)
        view.refresh();
    EXPECT_EQ(view.colorArray().size(), 2);
    EXPECT_EQ(view.picture().image, first);
}

TEST(GradientBackgrounds, OnlyTheMainBackgroundFollowsItsFrame)
{
    BackgroundView10 main;
    main.resize(200, 100);
    // A visible widget gets its resize event at once, while a hidden one gets it later. Showing
    // the view first lets the check follow resize() directly, without running the event loop.
    main.show();
    main.refresh();
    main.resize(320, 150);
    EXPECT_EQ(main.picture().size, QSizeF(320, 150));

    BackgroundView13 other;
    other.resize(200, 100);
    other.show();
    other.awakeFromNib();
    other.resize(320, 150);
    // The picture keeps the size it was built with, although the frame is now 320 x 150.
    EXPECT_EQ(other.picture().size, QSizeF(200, 100));
}

TEST(GradientBackgrounds, PictureIsDrawnFromTheBottomLeftCorner)
{
    // A picture 356 x 6500 in a view of 400 x 300: the view shows the picture's bottom part,
    // and right of 356 points nothing is painted.
    BackgroundView14 view;
    view.resize(400, 300);
    view.awakeFromNib();
    const QImage painted = paintedOver(view);
    const QImage &picture = view.picture().image;
    EXPECT_EQ(painted.pixel(10, 299), picture.pixel(10, picture.height() - 1));
    // View row y shows picture row 6500 - 300 + y: row 299 is picture row 6499 and row 0 is
    // picture row 6200.
    EXPECT_EQ(painted.pixel(10, 0), picture.pixel(10, picture.height() - 300));
    EXPECT_EQ(painted.pixel(360, 150), untouched);
    EXPECT_EQ(painted.pixel(399, 0), untouched);
    // Along the bottom: the gradient's last colour.
    const QColor bottom = QColor::fromRgba(painted.pixel(100, 299));
    // One step of tolerance on red and green allows for the gradient's interpolation and rounding;
    // blue has to match exactly.
    EXPECT_NEAR(bottom.red(), 207, 1);
    EXPECT_NEAR(bottom.green(), 233, 1);
    EXPECT_EQ(bottom.blue(), 252);
}

// A view woken at 0 x 0 counts as built yet has no picture, so hasBeenBuilt() does not promise
// something to draw. This class does not follow its frame either, so the later 30 x 20 still
// paints nothing.
TEST(GradientBackgrounds, FrameWithoutAreaShowsNothingAndBreaksNothing)
{
    BackgroundView13 view;
    view.resize(0, 0);
    view.awakeFromNib();
    EXPECT_TRUE(view.hasBeenBuilt());
    EXPECT_TRUE(view.picture().isNull());
    view.resize(30, 20);
    EXPECT_EQ(paintedOver(view).pixel(5, 5), untouched);
}

using LaunchedBackgrounds = introtest::LaunchedApp;

TEST_F(LaunchedBackgrounds, MainBackgroundIsBuiltForItsLaidOutFrame)
{
    ASSERT_TRUE(c.backgroundview10->hasBeenBuilt());
    // Compared with the view's own size, because the layout and not the test decides that size.
    EXPECT_EQ(c.backgroundview10->picture().size, QSizeF(c.backgroundview10->size()));
    EXPECT_EQ(c.backgroundview10->colorArray().size(), 2);
}

TEST_F(LaunchedBackgrounds, MainBackgroundFollowsTheWindowsSize)
{
    const QSize before = c.window->size();
    // The second size is 120 narrower and 130 taller than the first, and the last is the starting
    // size, so the picture has to shrink as well as grow.
    for (const QSize size : {before + QSize(160, 90), before + QSize(40, 220), before}) {
        c.window->resize(size);
        // Lets the window's layout hand the new size down to the background before it is read.
        QApplication::processEvents();
        EXPECT_EQ(c.backgroundview10->picture().size, QSizeF(c.backgroundview10->size()))
            << size.width() << " x " << size.height();
        EXPECT_EQ(c.backgroundview10->colorArray().size(), 2);
    }
}

TEST_F(LaunchedBackgrounds, ShownWindowsWakeTheirGradientViews)
{
    // The introduction window is shown at launch; its gradient strip takes the strip's height.
    auto *intro = c.introductionWindow->findChild<views::GradientBackground *>(
            QStringLiteral("introductionStrip"));
    ASSERT_TRUE(intro);
    ASSERT_TRUE(c.introductionWindow->isVisible());
    EXPECT_EQ(intro->picture().size, QSizeF(230, intro->height()));

    // The gradient views of a window no code opens stay asleep until it is shown.
    const auto sleeping = c.gradationWindow->findChildren<views::GradientBackground *>();
    // With no views found, both loops below would pass without checking anything.
    ASSERT_FALSE(sleeping.isEmpty());
    for (const auto *view : sleeping)
        EXPECT_FALSE(view->hasBeenBuilt()) << view->objectName().toStdString();
    c.gradationWindow->show();
    QApplication::processEvents();
    // The same pointers as before, so the change from asleep to built is seen on the very same
    // views.
    for (const auto *view : sleeping) {
        EXPECT_TRUE(view->hasBeenBuilt()) << view->objectName().toStdString();
        EXPECT_FALSE(view->picture().isNull()) << view->objectName().toStdString();
    }
}

} // namespace
