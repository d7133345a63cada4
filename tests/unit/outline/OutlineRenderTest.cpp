// The outlines as drawn: the Qt path details (winding rule, arcs that begin a sub-path), the
// rectangle bound, distinct figures, analytic areas, the listed symmetries and point probes
// for arc directions and the upward y axis.
#include "OutlineTestSupport.h"

#include "outline/makeBezierPath.h"

#include <gtest/gtest.h>

#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace {

QString pairName(qint64 group, qint64 shape)
{
    return QStringLiteral("(%1, %2)").arg(group).arg(shape);
}

// The rule matters for a figure that crosses itself: the pentagram's centre is wound twice, so an
// odd-even fill would leave it empty. Pair (9, 9) has no outline, yet its path must carry the same
// rule.
TEST(OutlinePath, usesNonZeroWinding)
{
    EXPECT_EQ(makeBezierPath().makePath(4, 0, QRectF(0, 0, 10, 10)).fillRule(), Qt::WindingFill);
    EXPECT_EQ(makeBezierPath().makePath(9, 9, QRectF(0, 0, 10, 10)).fillRule(), Qt::WindingFill);
}

TEST(OutlinePath, anArcWithoutAnOpenSubPathBeginsAtItsOwnStart)
{
    // The circle starts at its rightmost point, not at Qt's hidden current point (0, 0).
    const QPainterPath circle = makeBezierPath().makePath(0, 0, QRectF(10, 20, 1000, 500));
    ASSERT_GT(circle.elementCount(), 1);
    EXPECT_TRUE(circle.elementAt(0).isMoveTo());
    // The centre is (10 + 500, 20 + 250) = (510, 270) and the radius is half the smaller side,
    // 250, so the start lies at x = 510 + 250 = 760.
    EXPECT_DOUBLE_EQ(circle.elementAt(0).x, 760);
    EXPECT_DOUBLE_EQ(circle.elementAt(0).y, 270);
    // The right half disc starts at the top of its circle.
    const QPainterPath half = makeBezierPath().makePath(0, 2, QRectF(10, 20, 1000, 500));
    // The same centre and radius put the top at y = 270 + 250 = 520, since y runs upwards here.
    EXPECT_NEAR(half.elementAt(0).x, 510, 1e-9);
    EXPECT_NEAR(half.elementAt(0).y, 520, 1e-9);
}

TEST(OutlinePath, anEmptyPairGivesAPathWithoutSegments)
{
    // 74 is one past the last shape of group 4, and -1 lies below the first group. isEmpty is also
    // true for a path that holds only a move, so this rules out segments, not elements.
    EXPECT_TRUE(makeBezierPath().makePath(4, 74, QRectF(0, 0, 10, 10)).isEmpty());
    EXPECT_TRUE(makeBezierPath().makePath(-1, 0, QRectF(0, 0, 10, 10)).isEmpty());
}

TEST(OutlineRender, everyOutlineStaysInsideItsRectangle)
{
    // Both rectangles start away from the origin, so an outline that ignored the offset would fall
    // outside.
    const QRectF wide(10, 20, 1000, 500);
    const QRectF placed(20, 20, 100, 100);
    for (const auto &[group, shape] : outlinedPairs()) {
        const QString name = pairName(group, shape);
        // Arcs become cubic segments that may overshoot the circle by a few ten-thousandths.
        const QRectF bounds = makeBezierPath().makePath(group, shape, wide).boundingRect();
        // With a radius of 250, an overshoot of 0.0003 comes to 0.075, which the margin of 0.2
        // covers.
        EXPECT_TRUE(wide.adjusted(-0.2, -0.2, 0.2, 0.2).contains(bounds))
            << qPrintable(name) << " " << bounds.x() << "," << bounds.y() << " " << bounds.width()
            << "x" << bounds.height();

        // The canvas leaves a border of 20 pixels around the rectangle, where stray ink shows.
        // Alpha up to 4 is let through: at a radius of 50, an overshoot of 0.0003 covers 0.015 of
        // a pixel, about 3.8 of 255.
        const QImage image = renderOutline(group, shape, placed, QSize(140, 140));
        int outside = 0;
        for (int row = 0; row < 140; ++row) {
            for (int x = 0; x < 140; ++x) {
                const int y = 139 - row; // y-up pixel index
                const bool inRect = x >= 20 && x < 120 && y >= 20 && y < 120;
                if (!inRect && qAlpha(image.pixel(x, row)) > 4)
                    ++outside;
            }
        }
        EXPECT_EQ(outside, 0) << qPrintable(name);
        EXPECT_GT(coveredArea(image), 100) << qPrintable(name) << " draws nearly nothing";
    }
}

TEST(OutlineRender, everyOutlineHasAMaskOfItsOwn)
{
    // Keyed by the mask, with the first pair that produced it as the value. emplace leaves an
    // existing entry alone, so on a clash the iterator names the earlier pair for the message.
    std::map<QByteArray, GroupShape> seen;
    for (const auto &pair : outlinedPairs()) {
        const QImage image
            = renderOutline(pair.first, pair.second, QRectF(0, 0, 96, 96), QSize(96, 96));
        // One byte a pixel, cut at half coverage, so that faint differences along antialiased
        // edges do not pass for a distinct figure.
        QByteArray mask(96 * 96, '\0');
        for (int row = 0; row < 96; ++row)
            for (int x = 0; x < 96; ++x)
                mask[row * 96 + x] = qAlpha(image.pixel(x, row)) >= 128 ? 1 : 0;
        const auto [it, inserted] = seen.emplace(mask, pair);
        EXPECT_TRUE(inserted) << qPrintable(pairName(pair.first, pair.second)) << " looks like "
                              << qPrintable(pairName(it->second.first, it->second.second));
    }
}

struct AreaCase
{
    const char *what;
    qint64 group, shape;
    double expected; // in the 400 x 300 rectangle
};

// Sums n triangles around the centre, each with half of sin(2 pi / n) times the product of the
// half-axes as its area. For n = 6 that is 3 * 0.866 * 30000, about 77942.
double polygonArea(int n)
{
    // A regular polygon on the ellipse with half-axes 200 and 150.
    return n / 2.0 * std::sin(2 * std::numbers::pi / n) * 200 * 150;
}

TEST(OutlineRender, areasMatchTheFigures)
{
    const double pi = std::numbers::pi;
    const double disc = pi * 150 * 150; // radius: half the smaller side
    const double rect = 400.0 * 300.0;
    // The plus sign loses a block of 0.3 by 0.3 of the rectangle at each corner: 1 - 4 * 0.09 =
    // 0.64, or 76800 pixels. The pie with a mouth keeps 300 of 360 degrees, hence 5/6 of the disc.
    const AreaCase cases[] = {
        {"circle", 0, 0, disc},
        {"quarter pie", 0, 1, disc / 4},
        {"right half disc", 0, 2, disc / 2},
        {"three-quarter pie", 0, 3, disc * 3 / 4},
        {"rectangle", 0, 4, rect},
        {"triangle", 1, 0, polygonArea(3)},
        {"pentagon", 1, 1, polygonArea(5)},
        {"hexagon", 1, 2, polygonArea(6)},
        {"heptagon", 1, 3, polygonArea(7)},
        {"octagon", 1, 4, polygonArea(8)},
        {"nonagon", 1, 5, polygonArea(9)},
        {"decagon", 1, 6, polygonArea(10)},
        {"hendecagon", 1, 7, polygonArea(11)},
        {"dodecagon", 1, 8, polygonArea(12)},
        {"pie with a 60-degree mouth", 4, 2, disc * 5 / 6},
        {"diamond", 4, 17, rect * 0.4},
        {"thin plus sign", 4, 35, rect * (1 - 4 * 0.45 * 0.45)},
        {"plus sign", 4, 36, rect * (1 - 4 * 0.3 * 0.3)},
        {"four-pointed star", 4, 60, rect * 0.2},
        {"slender four-pointed star", 4, 61, rect * 0.1},
    };
    for (const AreaCase &c : cases) {
        const QImage image
            = renderOutline(c.group, c.shape, QRectF(5, 5, 400, 300), QSize(410, 310));
        // The tolerance is relative: 1200 pixels for the rectangle, but 120 for the slender star,
        // whose area is 12000.
        EXPECT_NEAR(coveredArea(image), c.expected, c.expected * 0.01) << c.what;
    }
}

// Maps of a square canvas onto itself, in image rows (y down).
using PixelMap = std::function<QPoint(int x, int row, int size)>;

// Indices run from 0 to n - 1, so a mirror takes x to n - 1 - x: with n = 128, column 0 swaps with
// column 127.
const PixelMap mirrorLeftRight = [](int x, int row, int n) { return QPoint(n - 1 - x, row); };
const PixelMap mirrorTopBottom = [](int x, int row, int n) { return QPoint(x, n - 1 - row); };
const PixelMap halfTurn = [](int x, int row, int n) { return QPoint(n - 1 - x, n - 1 - row); };
// Takes the top-left pixel (0, 0) to the top right (n - 1, 0). Applied twice it equals halfTurn,
// so a figure that holds under it holds under the half turn too.
const PixelMap quarterTurn = [](int x, int row, int n) { return QPoint(n - 1 - row, x); };
// The diagonal from the lower left to the upper right corner.
const PixelMap mirrorDiagonal
    = [](int x, int row, int n) { return QPoint(n - 1 - row, n - 1 - x); };

// How much of the figure the map moves off itself, as a share of its area.
double asymmetry(const QImage &image, const PixelMap &map)
{
    // The width serves for both axes, so the image must be square.
    const int n = image.width();
    double difference = 0;
    double total = 0;
    for (int row = 0; row < n; ++row) {
        for (int x = 0; x < n; ++x) {
            const QPoint other = map(x, row, n);
            const int a = qAlpha(image.pixel(x, row));
            // A misplaced pixel counts twice, once where ink is lost and once where it is gained.
            // If the map moves 10 of 100 opaque pixels off the figure, the result is 20 / 100 =
            // 0.2, and the largest possible value is 2.
            difference += std::abs(a - qAlpha(image.pixel(other)));
            total += a;
        }
    }
    // A blank image scores 1, so it cannot pass symmetriesHold by having nothing to compare.
    return total > 0 ? difference / total : 1;
}

// The map field is a key of the table in symmetriesHold, where at() throws on a misspelt name.
struct SymmetryCase
{
    qint64 group, shape;
    const char *map;
};

TEST(OutlineRender, symmetriesHold)
{
    const std::map<std::string, PixelMap> maps = {
        {"left-right", mirrorLeftRight}, {"top-bottom", mirrorTopBottom}, {"half turn", halfTurn},
        {"quarter turn", quarterTurn},   {"diagonal", mirrorDiagonal},
    };
    std::vector<SymmetryCase> cases = {
        {2, 0, "left-right"},  {2, 1, "left-right"},  {2, 2, "left-right"}, {2, 7, "left-right"},
        {2, 18, "top-bottom"}, {2, 21, "top-bottom"}, {2, 20, "half turn"}, {2, 3, "diagonal"},
        {2, 4, "diagonal"},    {2, 5, "diagonal"},    {2, 6, "diagonal"},
    };
    for (const char *map : {"left-right", "top-bottom", "half turn", "quarter turn", "diagonal"})
        cases.push_back({2, 17, map});
    for (qint64 shape : {4, 5, 6, 7}) {
        cases.push_back({3, shape, "left-right"});
        cases.push_back({3, shape, "quarter turn"});
    }
    for (qint64 shape = 0; shape <= 8; ++shape)
        cases.push_back({1, shape, "left-right"});
    // Shapes of group 4 by map. One mirror after the other makes a half turn, so a shape listed
    // under both left-right and top-bottom belongs under the half turn as well; 30 and 32 have the
    // half turn without either mirror.
    const std::pair<const char *, std::vector<qint64>> symbolSymmetries[] = {
        {"left-right", {31, 34, 35, 36, 37, 38, 55, 56, 60, 61, 62, 63, 64, 66}},
        {"top-bottom", {31, 35, 36, 47, 48, 49, 50, 56, 57, 60, 61, 66}},
        {"half turn", {30, 31, 32, 35, 36, 56, 60, 61, 66}},
        {"diagonal", {30, 35, 36, 43, 45, 46, 53, 56, 60, 61}},
        {"quarter turn", {35, 36, 56, 60, 61}},
    };
    for (const auto &[map, shapes] : symbolSymmetries)
        for (qint64 shape : shapes)
            cases.push_back({4, shape, map});

    for (const SymmetryCase &c : cases) {
        // The rectangle fills the square canvas, so both share a centre; an offset would show up
        // as asymmetry.
        const QImage image
            = renderOutline(c.group, c.shape, QRectF(0, 0, 128, 128), QSize(128, 128));
        EXPECT_LT(asymmetry(image, maps.at(c.map)), 0.003)
            << qPrintable(pairName(c.group, c.shape)) << " " << c.map;
    }
}

TEST(OutlineRender, checkMarksAreNotSymmetric)
{
    // The opposite bound also shows that asymmetry responds to a lopsided figure, without which
    // the small values in symmetriesHold would mean little.
    for (qint64 shape : {0, 1, 2, 3}) {
        const QImage image = renderOutline(3, shape, QRectF(0, 0, 128, 128), QSize(128, 128));
        EXPECT_GT(asymmetry(image, mirrorLeftRight), 0.05) << shape;
        EXPECT_GT(asymmetry(image, quarterTurn), 0.05) << shape;
    }
}

TEST(OutlineRender, flatRoundedRectangleIsTheUprightOneTurned)
{
    // The flat image at (x, row) is compared with the upright one at (127 - row, x), so its top
    // left must match the upright one's top right.
    const QImage upright = renderOutline(0, 9, QRectF(0, 0, 128, 128), QSize(128, 128));
    const QImage flat = renderOutline(0, 10, QRectF(0, 0, 128, 128), QSize(128, 128));
    double difference = 0;
    for (int row = 0; row < 128; ++row)
        for (int x = 0; x < 128; ++x)
            difference += std::abs(qAlpha(flat.pixel(x, row))
                                   - qAlpha(upright.pixel(quarterTurn(x, row, 128))));
    // The difference is in alpha steps and coveredArea in pixels, so the 255 brings them to one
    // unit.
    EXPECT_LT(difference / coveredArea(upright) / 255, 0.002);
}

struct ProbeCase
{
    const char *what;
    qint64 group, shape;
    double fx, fy; // fractions of the rectangle, y up
    bool filled;
};

TEST(OutlineRender, pointProbesShowArcDirectionsAndTheUpwardAxis)
{
    // In 300 x 200 the circle has radius 100 about (150, 100). The probe (0.8, 0.45) is the point
    // (240, 90), about 90.6 from the centre and so inside; (0.1, 0.5) is 120 away and outside.
    const ProbeCase cases[] = {
        {"circle centre", 0, 0, 0.5, 0.5, true},
        {"circle beside its start", 0, 0, 0.8, 0.45, true},
        {"left of the circle", 0, 0, 0.1, 0.5, false},
        {"quarter pie, upper right", 0, 1, 0.6, 0.6, true},
        {"quarter pie, upper left", 0, 1, 0.4, 0.6, false},
        {"quarter pie, lower right", 0, 1, 0.6, 0.4, false},
        {"right half disc, right", 0, 2, 0.6, 0.5, true},
        {"right half disc, left", 0, 2, 0.4, 0.5, false},
        {"three-quarter pie, upper right", 0, 3, 0.6, 0.6, false},
        {"three-quarter pie, upper left", 0, 3, 0.4, 0.6, true},
        {"three-quarter pie, lower left", 0, 3, 0.4, 0.4, true},
        {"three-quarter pie, lower right", 0, 3, 0.6, 0.4, true},
        {"pie mouth, right", 4, 2, 0.6, 0.5, false},
        {"pie, left", 4, 2, 0.4, 0.5, true},
        {"pie, top", 4, 2, 0.5, 0.8, true},
        {"triangle below its apex", 1, 0, 0.5, 0.9, true},
        {"triangle beneath its base", 1, 0, 0.5, 0.15, false},
        {"triangle upper corner", 1, 0, 0.15, 0.9, false},
        {"heart left lobe", 4, 15, 0.25, 0.85, true},
        {"heart right lobe", 4, 15, 0.75, 0.85, true},
        {"heart notch between the lobes", 4, 15, 0.5, 0.9, false},
        {"heart above its point", 4, 15, 0.5, 0.2, true},
        {"beside the heart's point", 4, 15, 0.15, 0.15, false},
        {"pentagram centre, wound twice", 4, 0, 0.5, 0.5, true},
        {"pentagram top point", 4, 0, 0.5, 0.93, true},
        {"between the pentagram's lower points", 4, 0, 0.5, 0.05, false},
        {"up arrow head", 2, 0, 0.5, 0.9, true},
        {"beside the up arrow's shaft", 2, 0, 0.1, 0.2, false},
    };
    for (const ProbeCase &c : cases) {
        const QImage image
            = renderOutline(c.group, c.shape, QRectF(0, 0, 300, 200), QSize(300, 200));
        // Probes expect exactly 255 or 0, so a new one must keep clear of the edges, where
        // antialiasing gives values in between.
        const int alpha = alphaAtFraction(image, c.fx, c.fy);
        if (c.filled)
            EXPECT_EQ(alpha, 255) << c.what;
        else
            EXPECT_EQ(alpha, 0) << c.what;
    }
}

} // namespace
