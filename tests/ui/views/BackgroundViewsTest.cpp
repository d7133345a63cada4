// The solid and gradient backgrounds: what they paint, when they build their pictures, and the
// main window's background following the window's size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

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

// An opaque green that none of the tested backgrounds uses, so finding it means that the view left
// the pixel alone.
const QRgb untouched = qRgba(0, 255, 0, 255);

// What a view paints over a target already filled with green, for the region asked for (all of
// the view when empty).
QImage paintedOver(QWidget &view, const QRegion &region = {})
{
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(untouched);
    // The empty flags matter: the default ones also draw the widget's palette background and its
    // children, which could cover the green and hide what the view itself paints.
    view.render(&target, QPoint(), region, QWidget::RenderFlags());
    return target;
}

// Gives every view class a factory of the same signature, so the case tables can hold plain
// function pointers. The size is set here because the gradient views read it when they build their
// picture.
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
    // BackgroundView3 expects zero alpha where green was: it has to replace the target's pixels,
    // since blending a transparent colour over them would leave the green.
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
        for (const QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(20, 15), QPoint(39, 29)})
            EXPECT_EQ(whole.pixel(p), c.color) << c.name << " at " << p.x() << "," << p.y();

        // Only the area asked for changes.
        const QImage part = paintedOver(*view, QRegion(0, 0, 10, 10));
        EXPECT_EQ(part.pixel(5, 5), c.color) << c.name;
        EXPECT_EQ(part.pixel(20, 20), untouched) << c.name;
        // The region covers columns 0 to 9, so column 10 is the first that must stay green.
        EXPECT_EQ(part.pixel(10, 5), untouched) << c.name;
    }
}

// Being shown is not enough for a view standing alone: the stop list and the picture appear only
// after awakeFromNib or refresh.
TEST(GradientBackgrounds, NeverWokenTheyDrawNothing)
{
    BackgroundView10 view;
    view.resize(120, 80);
    view.show();
    EXPECT_FALSE(view.hasBeenBuilt());
    EXPECT_TRUE(view.picture().isNull());
    EXPECT_TRUE(view.colorArray().isEmpty());
    EXPECT_TRUE(view.dict().isEmpty());
    const QImage painted = paintedOver(view);
    EXPECT_EQ(painted.pixel(0, 0), untouched);
    EXPECT_EQ(painted.pixel(119, 79), untouched);
    // Nor does a resize build the first picture.
    view.resize(200, 100);
    // This class does follow its size once it has been built, so the resize must check for that
    // first.
    EXPECT_TRUE(view.picture().isNull());
}

// The position is the text the view stores, compared letter for letter, suffix included; the
// location is the same place as a number for the arithmetic.
struct GradientStop
{
    int red, green, blue;
    const char *position;
    double location;
};

// The colour the stops give at a location, each component 0 to 255.
std::array<double, 3> colourAt(const std::vector<GradientStop> &stops, double location)
{
    const auto rgb = [](const GradientStop &s) {
        return std::array<double, 3> {double(s.red), double(s.green), double(s.blue)};
    };
    if (location <= stops.front().location)
        return rgb(stops.front());
    // Finds the first stop at or beyond the location and mixes it with the one before. Stops must
    // ascend with no two at the same location, or the division fails. For stops at 0 and 0.75 with
    // red 127 and 0, location 0.375 gives f = 0.5 and red 63.5.
    for (size_t i = 1; i < stops.size(); ++i) {
        if (location <= stops[i].location) {
            const double f
                = (location - stops[i - 1].location) / (stops[i].location - stops[i - 1].location);
            std::array<double, 3> c {};
            for (int k = 0; k < 3; ++k)
                c[k] = rgb(stops[i - 1])[k] * (1 - f) + rgb(stops[i])[k] * f;
            return c;
        }
    }
    // Beyond the last stop its colour continues unchanged.
    return rgb(stops.back());
}

// The picture's pixels at the location along the gradient's axis: the two ends of the line
// across the axis there. The axis is worked out from the angle here: location 0 on the corner
// farthest against the direction, 1 on the one farthest along it, y up.
std::vector<QPoint> pixelsAtLocation(const QImage &image, double angle, double location)
{
    const double a = angle * std::numbers::pi / 180;
    // The second vector is the first turned a quarter to the left. At 270 degrees the axis points
    // down, so location 0 is the top edge and the line across runs from left to right.
    const QPointF along(std::cos(a), std::sin(a)), across(-along.y(), along.x());
    const double w = image.width(), h = image.height();
    // Projecting all four corners gives the axis its length for any angle: a 300 x 200 image spans
    // 300 at 0 degrees and 200 at 270.
    double lowest = 1e300, highest = -1e300;
    for (const QPointF corner : {QPointF(0, 0), QPointF(w, 0), QPointF(0, h), QPointF(w, h)}) {
        lowest = std::min(lowest, QPointF::dotProduct(corner, along));
        highest = std::max(highest, QPointF::dotProduct(corner, along));
    }
    const double span = highest - lowest;
    // Three quarters of a pixel, as a share of the axis. Pixel centres along an upright or level
    // axis are one apart and start half a pixel in, so a smaller margin than a half could miss the
    // ends. For a span of 200 it is 0.00375.
    const double slack = 0.75 / span;
    std::optional<std::pair<double, QPoint>> first, last;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Image rows count downward while the axis has y up, so row 0 of a 200-pixel-high
            // image has its centre at 199.5.
            const QPointF centre(x + 0.5, h - (y + 0.5));
            const double at = (QPointF::dotProduct(centre, along) - lowest) / span;
            if (std::abs(at - location) > slack)
                continue;
            const double side = QPointF::dotProduct(centre, across);
            // Keeps the pixels farthest out on either side; at angle 0 these lie in the bottom and
            // top rows. A gradient at the wrong angle would show different colours at the two.
            if (!first || side < first->first)
                first = {side, QPoint(x, y)};
            if (!last || side > last->first)
                last = {side, QPoint(x, y)};
        }
    }
    if (!first)
        return {};
    return {first->second, last->second};
}

TEST(GradientBackgrounds, EachClassHasItsStopsSizeAndAngle)
{
    struct Case
    {
        const char *name;
        std::unique_ptr<QWidget> (*make)(QSize);
        // The expected picture size, which need not be the frame's: some classes fix the width or
        // both sides.
        QSizeF picture;
        double angle;
        std::vector<GradientStop> stops;
    };
    const QSize frame(300, 200);
    const Case cases[] = {
        {"BackgroundView10",
         &makeView<BackgroundView10>,
         {300, 200},
         0,
         {{0, 0, 10, "0.0f", 0}, {0, 0, 30, "1.000000", 1}}},
        {"BackgroundView11",
         &makeView<BackgroundView11>,
         {230, 200},
         0,
         {{255, 173, 0, "0.000000", 0}, {255, 255, 0, "1.000000", 1}}},
        {"BackgroundView12",
         &makeView<BackgroundView12>,
         {6400, 200},
         270,
         {{127, 127, 127, "0.000000", 0}, {0, 0, 0, "0.75", 0.75}, {25, 25, 25, "1.000000", 1}}},
        {"BackgroundView13",
         &makeView<BackgroundView13>,
         {300, 200},
         270,
         {{181, 254, 1, "0.0f", 0}, {105, 144, 1, "1.000000", 1}}},
        {"BackgroundView14",
         &makeView<BackgroundView14>,
         {356, 6500},
         270,
         {{218, 236, 252, "0.000000", 0},
          {210, 234, 252, "0.500405", 0.500405},
          {207, 233, 252, "1.000000", 1}}},
        {"BackgroundView1",
         &makeView<BackgroundView1>,
         {300, 200},
         78,
         {{28, 117, 223, "0.000000", 0},
          {28, 150, 223, "0.451871", 0.451871},
          {115, 200, 223, "1.000000", 1}}},
    };
    for (const Case &c : cases) {
        const auto widget = c.make(frame);
        // The cast is unchecked, so each class in the table must derive from GradientBackground.
        auto *view = static_cast<views::GradientBackground *>(widget.get());
        view->awakeFromNib();
        EXPECT_EQ(view->picture().size, c.picture) << c.name;
        const QImage &image = view->picture().image;
        ASSERT_EQ(image.size(), c.picture.toSize()) << c.name;

        // Stops the test before the loop below can index past a shorter list.
        ASSERT_EQ(view->colorArray().size(), qsizetype(c.stops.size())) << c.name;
        for (size_t i = 0; i < c.stops.size(); ++i) {
            const views::ColorStop &stop = view->colorArray()[qsizetype(i)];
            const GradientStop &want = c.stops[i];
            // The views keep their stops as text, alpha included: 100 there corresponds to the 255
            // checked in the pixels.
            EXPECT_EQ((QStringList {stop.value("red"), stop.value("green"), stop.value("blue"),
                                    stop.value("alpha"), stop.value("position")}),
                      (QStringList {QString::number(want.red), QString::number(want.green),
                                    QString::number(want.blue), QStringLiteral("100"),
                                    QString::fromLatin1(want.position)}))
                << c.name << " stop " << i;
        }
        // After a build, dict still holds the stop that was added last.
        EXPECT_EQ(view->dict(), view->colorArray().last()) << c.name;

        // The picture: at every stop and half way between stops, both ends of the line across
        // the axis hold the colour the stops give there.
        std::vector<double> locations;
        // Three stops at 0, 0.75 and 1 give the test points 0, 0.375, 0.75, 0.875 and 1.
        for (size_t i = 0; i < c.stops.size(); ++i) {
            locations.push_back(c.stops[i].location);
            if (i + 1 < c.stops.size())
                locations.push_back((c.stops[i].location + c.stops[i + 1].location) / 2);
        }
        for (const double location : locations) {
            const std::vector<QPoint> pixels = pixelsAtLocation(image, c.angle, location);
            ASSERT_FALSE(pixels.empty()) << c.name << " at " << location;
            const std::array<double, 3> want = colourAt(c.stops, location);
            for (const QPoint p : pixels) {
                const QRgb got = image.pixel(p);
                EXPECT_EQ(qAlpha(got), 255) << c.name;
                // The tolerance covers rounding and the sampled pixel's distance from the exact
                // location. The steepest gradient here falls 127 levels over 150 rows, so 0.75 of
                // a row shifts it by less than one level.
                EXPECT_NEAR(qRed(got), want[0], 2)
                    << c.name << " at " << location << " " << p.x() << "," << p.y();
                EXPECT_NEAR(qGreen(got), want[1], 2)
                    << c.name << " at " << location << " " << p.x() << "," << p.y();
                EXPECT_NEAR(qBlue(got), want[2], 2)
                    << c.name << " at " << location << " " << p.x() << "," << p.y();
            }
        }
    }
}

TEST(GradientBackgrounds, RefreshesKeepTheStopListAndMakeTheSamePicture)
{
    BackgroundView10 view;
    view.resize(260, 90);
    view.refresh();
    const QImage first = view.picture().image;
    // If each refresh added to the stop list without emptying it, the six would leave 12 entries
    // instead of 2.
    for (int i = 0; i < 5; ++i)
        view.refresh();
    EXPECT_EQ(view.colorArray().size(), 2);
    EXPECT_EQ(view.picture().image, first);
}

TEST(GradientBackgrounds, OnlyTheMainBackgroundFollowsItsFrame)
{
    BackgroundView10 main;
    main.resize(200, 100);
    // A hidden widget receives its resize event only when it is shown, so the view must be visible
    // for the later resize to reach it at once.
    main.show();
    main.refresh();
    main.resize(320, 150);
    EXPECT_EQ(main.picture().size, QSizeF(320, 150));

    BackgroundView13 other;
    other.resize(200, 100);
    other.show();
    other.awakeFromNib();
    other.resize(320, 150);
    // The picture keeps the size of the frame it was built for.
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
    // The bottom edges coincide, so the view's row 299 is the picture's row 6499 and its row 0 is
    // row 6200; the 6200 rows above are cut off.
    EXPECT_EQ(painted.pixel(10, 0), picture.pixel(10, picture.height() - 300));
    EXPECT_EQ(painted.pixel(360, 150), untouched);
    EXPECT_EQ(painted.pixel(399, 0), untouched);
    // Along the bottom: the gradient's last colour.
    const QColor bottom = QColor::fromRgba(painted.pixel(100, 299));
    // The gradient runs downward, so its end lies on the bottom edge that the view shows.
    EXPECT_NEAR(bottom.red(), 207, 1);
    EXPECT_NEAR(bottom.green(), 233, 1);
    EXPECT_EQ(bottom.blue(), 252);
}

TEST(GradientBackgrounds, FrameWithoutAreaShowsNothingAndBreaksNothing)
{
    BackgroundView13 view;
    view.resize(0, 0);
    view.awakeFromNib();
    // The view counts as built although there is no picture, so code that draws must test the
    // picture and not this flag.
    EXPECT_TRUE(view.hasBeenBuilt());
    EXPECT_TRUE(view.picture().isNull());
    view.resize(30, 20);
    // This class does not rebuild on a resize, so painting still meets the null picture and must
    // leave the target alone.
    EXPECT_EQ(paintedOver(view).pixel(5, 5), untouched);
}

class LaunchedBackgrounds : public apptest::LaunchedTest
{
protected:
    // The base class must launch the program first; handling the pending events then lets layout
    // and resizes settle before a test reads any size.
    void SetUp() override
    {
        LaunchedTest::SetUp();
        QApplication::processEvents();
    }
};

TEST_F(LaunchedBackgrounds, MainBackgroundIsBuiltForItsLaidOutFrame)
{
    ASSERT_TRUE(d().backgroundview10->hasBeenBuilt());
    EXPECT_EQ(d().backgroundview10->picture().size, QSizeF(d().backgroundview10->size()));
    EXPECT_EQ(d().backgroundview10->colorArray().size(), 2);
}

TEST_F(LaunchedBackgrounds, MainBackgroundFollowsTheWindowsSize)
{
    const QSize before = d().window->size();
    // The window grows mostly in width, then mostly in height, then returns, so the picture has to
    // shrink as well. Starting from the laid-out size avoids asking for less than the window's
    // minimum.
    for (const QSize size : {before + QSize(160, 90), before + QSize(40, 220), before}) {
        d().window->resize(size);
        // The layout passes the new size on to the view through events, so they must run before
        // the sizes are compared.
        QApplication::processEvents();
        EXPECT_EQ(d().backgroundview10->picture().size, QSizeF(d().backgroundview10->size()))
            << size.width() << " x " << size.height();
        EXPECT_EQ(d().backgroundview10->colorArray().size(), 2);
    }
}

TEST_F(LaunchedBackgrounds, ShownWindowsWakeTheirGradientViews)
{
    // The introduction window is shown at launch; its gradient strip takes the strip's height.
    auto *intro = d().introductionWindow->findChild<views::GradientBackground *>(
        QStringLiteral("introductionStrip"));
    ASSERT_TRUE(intro);
    ASSERT_TRUE(d().introductionWindow->isVisible());
    // The strip's picture has a fixed width of 230, whatever the view's own width; only the height
    // is taken from the frame.
    EXPECT_EQ(intro->picture().size, QSizeF(230, intro->height()));

    // The gradient views of a window no code opens stay asleep until it is shown.
    const auto sleeping = d().gradationWindow->findChildren<views::GradientBackground *>();
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(sleeping.isEmpty());
    for (const auto *view : sleeping)
        EXPECT_FALSE(view->hasBeenBuilt()) << view->objectName().toStdString();
    d().gradationWindow->show();
    QApplication::processEvents();
    // The window owns these views, so the pointers collected before it was shown still refer to
    // the same objects.
    for (const auto *view : sleeping) {
        EXPECT_TRUE(view->hasBeenBuilt()) << view->objectName().toStdString();
        EXPECT_FALSE(view->picture().isNull()) << view->objectName().toStdString();
    }
}

} // namespace
