// The commands the outlines send: which pairs have one, how each ends, exact coordinates,
// command counts and arc parameters, checked on the recording sink so that segments of length
// 0 and repeated edges stay visible.
#include "OutlineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

using Kind = OutlineCommand::Kind;

// On the unit rectangle a coordinate equals its fraction of the side. The wide one has unequal
// sides and an origin away from zero, so swapped axes or a forgotten offset change the result.
const QRectF unitRect(0, 0, 1, 1);
const QRectF wideRect(10, 20, 1000, 500);

int countOf(const QList<OutlineCommand> &commands, Kind kind)
{
    return int(std::count_if(commands.begin(), commands.end(),
                             [kind](const OutlineCommand &c) { return c.kind == kind; }));
}

QString pairName(qint64 group, qint64 shape)
{
    return QStringLiteral("(%1, %2)").arg(group).arg(shape);
}

// The start point of each sub-path, with the index of its first command.
QList<std::pair<int, QPointF>> subPathStarts(const QList<OutlineCommand> &commands)
{
    // An arc opens a sub-path only when nothing came before it; after a move it continues that
    // sub-path. For an outline that begins with an arc the recorded point is the arc's centre, as
    // that is what its point holds.
    QList<std::pair<int, QPointF>> starts;
    for (int i = 0; i < commands.size(); ++i) {
        const OutlineCommand &c = commands[i];
        if (c.kind == Kind::Move || (c.kind == Kind::Arc && starts.isEmpty()))
            starts.append({i, c.point});
    }
    return starts;
}

TEST(OutlineCommands, exactlyTheListedPairsHaveAnOutline)
{
    const std::set<GroupShape> expected = outlinedPairs();
    // Guards the expected list itself, so that a pair lost from it cannot go unnoticed together
    // with its outline.
    ASSERT_EQ(expected.size(), 116u);
    std::set<GroupShape> found;
    // The ranges go past the listed groups and shapes on both sides, 830 pairs in all. Comparing
    // the two sets at the end reports missing outlines as well as unexpected ones.
    for (qint64 group = -1; group <= 8; ++group) {
        for (qint64 shape = -2; shape <= 80; ++shape) {
            const QList<OutlineCommand> commands = commandsOf(group, shape, wideRect);
            ASSERT_FALSE(commands.isEmpty());
            EXPECT_EQ(commands.last().kind, Kind::Close) << qPrintable(pairName(group, shape));
            EXPECT_EQ(countOf(commands, Kind::Close), 1) << qPrintable(pairName(group, shape));
            // A pair without an outline still sends one close-path, so an outline is recognised by
            // having more than one command.
            if (commands.size() > 1)
                found.insert({group, shape});
        }
    }
    EXPECT_EQ(found, expected);
}

TEST(OutlineCommands, pairsFarOutsideTheGroupsGiveOnlyTheClosePath)
{
    // The extremes catch narrowing. Cut to 32 bits, the largest value becomes -1 and the smallest
    // becomes 0, so the smallest as a group would pass for group 0 and as a shape for shape 0,
    // both of which have outlines.
    const qint64 huge = std::numeric_limits<qint64>::max();
    const qint64 tiny = std::numeric_limits<qint64>::min();
    const GroupShape pairs[] = {{1000, 0}, {huge, 0}, {tiny, 0}, {0, huge}, {1, tiny},
                                {4, 76},   {4, huge}, {5, 0},    {7, 3},    {2, 22}};
    for (const auto &[group, shape] : pairs) {
        const QList<OutlineCommand> commands = commandsOf(group, shape, wideRect);
        ASSERT_EQ(commands.size(), 1) << qPrintable(pairName(group, shape));
        EXPECT_EQ(commands.first().kind, Kind::Close);
    }
}

// Lines and curves continue from a current point, so an outline that began with one would depend
// on whatever was drawn before. A move or an arc sets its own start.
TEST(OutlineCommands, everyOutlineOpensItsFirstSubPath)
{
    for (const auto &[group, shape] : outlinedPairs()) {
        const QList<OutlineCommand> commands = commandsOf(group, shape, unitRect);
        const Kind first = commands.first().kind;
        EXPECT_TRUE(first == Kind::Move || first == Kind::Arc)
            << qPrintable(pairName(group, shape));
    }
}

// The close-path has no column here: that there is exactly one, at the end, is checked for all
// pairs above.
struct CountCase
{
    qint64 group, shape;
    int moves, lines, curves, arcs;
};

TEST(OutlineCommands, commandCounts)
{
    // The counts show who draws the closing edge. The triangle has one move and two lines and
    // leaves its third side to the close-path, while the rectangle has four lines and returns to
    // its first corner by itself.
    const CountCase cases[] = {
        // circle, pies, half disc, rectangle
        {0, 0, 0, 0, 0, 1},
        {0, 1, 1, 0, 0, 1},
        {0, 2, 0, 0, 0, 1},
        {0, 3, 1, 0, 0, 1},
        {0, 4, 1, 4, 0, 0},
        {0, 5, 1, 4, 4, 0},
        {0, 10, 1, 4, 4, 0},
        // regular polygons: one move and a line to every other vertex
        {1, 0, 1, 2, 0, 0},
        {1, 1, 1, 4, 0, 0},
        {1, 2, 1, 5, 0, 0},
        {1, 3, 1, 6, 0, 0},
        {1, 4, 1, 7, 0, 0},
        {1, 5, 1, 8, 0, 0},
        {1, 6, 1, 9, 0, 0},
        {1, 7, 1, 10, 0, 0},
        {1, 8, 1, 11, 0, 0},
        // arrows
        {2, 0, 1, 7, 0, 0},
        {2, 1, 1, 7, 0, 0},
        {2, 2, 1, 7, 0, 0},
        {2, 3, 1, 7, 0, 0},
        {2, 4, 1, 7, 0, 0},
        {2, 5, 1, 7, 0, 0},
        {2, 6, 1, 7, 0, 0},
        {2, 7, 1, 9, 0, 0},
        {2, 8, 1, 9, 0, 0},
        {2, 9, 1, 7, 2, 0},
        {2, 10, 1, 10, 4, 0},
        {2, 11, 1, 13, 6, 0},
        {2, 12, 1, 11, 0, 0},
        {2, 13, 1, 11, 0, 0},
        {2, 14, 2, 5, 2, 0},
        {2, 15, 1, 6, 2, 0},
        {2, 16, 1, 4, 4, 0},
        {2, 17, 4, 32, 0, 0},
        {2, 18, 1, 7, 0, 0},
        {2, 19, 1, 14, 2, 0},
        {2, 20, 2, 15, 0, 0},
        {2, 21, 3, 17, 0, 0},
        // symbols
        {4, 0, 1, 4, 0, 0},
        {4, 1, 1, 9, 0, 0},
        {4, 2, 1, 1, 0, 1},
        {4, 3, 1, 0, 4, 0},
        {4, 4, 1, 0, 4, 0},
        {4, 5, 1, 0, 5, 0},
        {4, 9, 1, 2, 4, 0},
        {4, 11, 1, 6, 6, 0},
        {4, 13, 1, 7, 4, 0},
        {4, 14, 1, 5, 26, 0},
        {4, 15, 1, 0, 9, 0},
        {4, 17, 1, 4, 0, 0},
        {4, 18, 1, 7, 0, 0},
        {4, 19, 1, 11, 0, 0},
        {4, 21, 1, 14, 0, 0},
        {4, 22, 1, 23, 0, 0},
        {4, 23, 1, 6, 0, 0},
        {4, 24, 1, 6, 0, 0},
        {4, 25, 1, 6, 0, 0},
        {4, 26, 1, 0, 4, 0},
        {4, 27, 1, 0, 3, 0},
        {4, 28, 1, 7, 0, 0},
        {4, 33, 8, 40, 0, 0},
        {4, 36, 1, 11, 0, 0},
        {4, 37, 1, 0, 4, 0},
        {4, 60, 1, 8, 0, 0},
        {4, 67, 1, 8, 6, 0},
    };
    for (const CountCase &c : cases) {
        const QList<OutlineCommand> commands = commandsOf(c.group, c.shape, unitRect);
        const QString name = pairName(c.group, c.shape);
        EXPECT_EQ(countOf(commands, Kind::Move), c.moves) << qPrintable(name);
        EXPECT_EQ(countOf(commands, Kind::Line), c.lines) << qPrintable(name);
        EXPECT_EQ(countOf(commands, Kind::Curve), c.curves) << qPrintable(name);
        EXPECT_EQ(countOf(commands, Kind::Arc), c.arcs) << qPrintable(name);
    }
}

// One expected point of an outline. The index counts every command from 0, moves included, so it
// has to be adjusted when a command is added before it.
struct PointCase
{
    const char *what;
    qint64 group, shape;
    QRectF rect;
    int index; // command index
    double x, y;
    double tolerance; // 0: equal to the last bits
};

TEST(OutlineCommands, exactCoordinates)
{
    const QRectF square100(0, 0, 100, 100);
    // Long decimals come from fractions held in single precision. The star's inner corner has x =
    // 10 + 1000 * 0.4f = 410.0000059604645 and y = 20 + 500 * 0.6f = 320.00001192092896. The
    // pentagram values are written with seven decimals, hence their tolerance of 1e-7.
    const PointCase cases[] = {
        {"triangle top vertex", 1, 0, unitRect, 0, 0.49999997f, 1, 0},
        {"triangle lower right vertex", 1, 0, unitRect, 1, 0.93301266f, 0.24999997f, 0},
        {"triangle lower left vertex", 1, 0, unitRect, 2, 0.066987254f, 0.2500001f, 0},
        {"octagon third vertex", 1, 4, unitRect, 2, 1, 0.49999997f, 0},
        {"pentagram top", 4, 0, unitRect, 0, 0.5, 1, 0},
        {"pentagram lower right", 4, 0, unitRect, 1, 0.7938926, 0.0954915, 1e-7},
        {"pentagram upper left", 4, 0, unitRect, 2, 0.0244717, 0.6545085, 1e-7},
        {"pentagram upper right", 4, 0, unitRect, 3, 0.9755283, 0.6545085, 1e-7},
        {"pentagram lower left", 4, 0, unitRect, 4, 0.2061074, 0.0954915, 1e-7},
        {"pentagram top in a wide rectangle", 4, 0, wideRect, 0, 510, 520, 0},
        {"plus sign start", 4, 36, wideRect, 0, 10, 369.9999940395355, 0},
        {"drop start", 4, 37, wideRect, 0, 110.00000149011612, 220.00000298023224, 0},
        {"four-pointed star top", 4, 60, wideRect, 0, 510, 520, 0},
        {"four-pointed star inner corner", 4, 60, wideRect, 1, 410.0000059604645,
         320.00001192092896, 0},
        {"four-pointed star left point", 4, 60, wideRect, 2, 10, 270, 0},
        {"thick X start", 3, 4, square100, 0, 100 * 0.20000000298023224, 0, 0},
        {"thick X inner point", 3, 4, square100, 2, 100 * 0.30000001192092896, 50, 0},
        {"rectangle back on its first corner", 0, 4, wideRect, 4, 10, 20, 0},
        {"head and shoulders last point", 4, 14, unitRect, 31, 0.40243, 0.46784, 0},
        {"U-turn band end", 2, 10, unitRect, 14, 1, 0.2f, 0},
        {"half ring arrow end", 2, 16, unitRect, 8, 1, 0.65f, 0},
    };
    for (const PointCase &c : cases) {
        const QList<OutlineCommand> commands = commandsOf(c.group, c.shape, c.rect);
        // Stops before an index past the end is used.
        ASSERT_LT(c.index, commands.size()) << c.what;
        const QPointF p = commands[c.index].point;
        // EXPECT_DOUBLE_EQ accepts four units in the last place, which covers a different order of
        // additions but not a fraction taken as 0.4 instead of 0.4f.
        if (c.tolerance == 0) {
            EXPECT_DOUBLE_EQ(p.x(), c.x) << c.what;
            EXPECT_DOUBLE_EQ(p.y(), c.y) << c.what;
        } else {
            EXPECT_NEAR(p.x(), c.x, c.tolerance) << c.what;
            EXPECT_NEAR(p.y(), c.y, c.tolerance) << c.what;
        }
    }
}

TEST(OutlineCommands, starredFractionsAreSinglePrecisionWidened)
{
    // The same point with the decimal value would differ in the eighth digit.
    const QList<OutlineCommand> x = commandsOf(3, 4, QRectF(0, 0, 100, 100));
    // Widened to double, 0.2f is 0.20000000298023224, so the coordinate is about 20.0000003 and
    // must not equal 20.
    EXPECT_EQ(x[0].point.x(), 100 * double(0.2f));
    EXPECT_NE(x[0].point.x(), 20.0);
}

TEST(OutlineCommands, polygonVerticesFollowClockwiseOnTheInscribedEllipse)
{
    // The vertex count for shapes 0 to 8. Four is left out, so from shape 1 on the count is the
    // shape plus four.
    const int vertexCounts[] = {3, 5, 6, 7, 8, 9, 10, 11, 12};
    const QRectF rect(-40, 30, 300, 120);
    for (int shape = 0; shape < 9; ++shape) {
        const int n = vertexCounts[shape];
        const QList<OutlineCommand> commands = commandsOf(1, shape, rect);
        // One move, n - 1 lines and the close-path.
        ASSERT_EQ(commands.size(), n + 1);
        for (int i = 0; i < n; ++i) {
            // The angle starts at -90 degrees and y grows upwards, so vertex 0 is the top: (110,
            // 150) in this rectangle. The triangle's next vertex is at 30 degrees, giving about
            // (239.9, 60), to the lower right and therefore clockwise.
            const double a = 2 * std::numbers::pi * i / n - std::numbers::pi / 2;
            const QPointF expected(rect.x() + rect.width() / 2 * (1 + std::cos(a)),
                                   rect.y() + rect.height() / 2 * (1 - std::sin(a)));
            // The vertices pass through single precision, so they match the double formula only
            // approximately.
            EXPECT_NEAR(commands[i].point.x(), expected.x(), 1e-4) << n << " vertex " << i;
            EXPECT_NEAR(commands[i].point.y(), expected.y(), 1e-4) << n << " vertex " << i;
        }
    }
}

TEST(OutlineCommands, polygonVerticesFarFromTheOriginSnapToTheSinglePrecisionGrid)
{
    // Between 2^24 and 2^25 single precision holds only even whole numbers.
    const QRectF rect(16777216.0 + 1001.0, 5, 3000, 2000);
    for (int shape = 0; shape < 9; ++shape) {
        for (const OutlineCommand &c : commandsOf(1, shape, rect)) {
            // The close-path draws to no coordinate of its own, so its point is not tested.
            if (c.kind == Kind::Close)
                continue;
            EXPECT_EQ(std::fmod(c.point.x(), 2.0), 0.0) << "shape " << shape;
        }
    }
}

// Expected arc parameters, with angles in degrees; the centre is compared with the command's
// point.
struct ArcCase
{
    qint64 group, shape;
    QRectF rect;
    double cx, cy, radius, startAngle, endAngle;
    bool clockwise;
};

TEST(OutlineCommands, arcsKeepACircleOfHalfTheSmallerSide)
{
    // The wide rectangle has its centre at (10 + 500, 20 + 250) and the radius min(1000, 500) / 2
    // = 250. The circle runs clockwise from 0 to 0.1, the long way round, so it covers 359.9
    // degrees and leaves the tiny rest to the close-path.
    const ArcCase cases[] = {
        {0, 0, wideRect, 510, 270, 250, 0, 0.1, true},
        {0, 1, wideRect, 510, 270, 250, 0, 90, false},
        {0, 2, wideRect, 510, 270, 250, 90, 270, true},
        {0, 3, wideRect, 510, 270, 250, 90, 360, false},
        {4, 2, wideRect, 510, 270, 250, 30, 330, false},
        {4, 2, QRectF(0, 0, 200, 100), 100, 50, 50, 30, 330, false},
        {0, 0, QRectF(0, 0, 100, 300), 50, 150, 50, 0, 0.1, true},
        // A negative side mirrors the centre; the radius is the smaller half, negative.
        {0, 0, QRectF(0, 0, -100, 50), -50, 25, -50, 0, 0.1, true},
        {0, 0, QRectF(7, 8, 0, 0), 7, 8, 0, 0, 0.1, true},
    };
    for (const ArcCase &c : cases) {
        const QList<OutlineCommand> commands = commandsOf(c.group, c.shape, c.rect);
        // Some outlines move before their arc, so the first arc is searched for instead of taking
        // command 0.
        const auto arc = std::find_if(commands.begin(), commands.end(),
                                      [](const OutlineCommand &x) { return x.kind == Kind::Arc; });
        ASSERT_NE(arc, commands.end());
        const QString name = pairName(c.group, c.shape);
        EXPECT_DOUBLE_EQ(arc->point.x(), c.cx) << qPrintable(name);
        EXPECT_DOUBLE_EQ(arc->point.y(), c.cy) << qPrintable(name);
        EXPECT_DOUBLE_EQ(arc->radius, c.radius) << qPrintable(name);
        EXPECT_EQ(arc->startAngle, c.startAngle) << qPrintable(name);
        EXPECT_EQ(arc->endAngle, c.endAngle) << qPrintable(name);
        EXPECT_EQ(arc->clockwise, c.clockwise) << qPrintable(name);
    }
}

struct EndCase
{
    qint64 group, shape;
    std::optional<QPointF> end; // none: the start of the last sub-path
};

TEST(OutlineCommands, outlinesEndWhereTheirListsSay)
{
    const EndCase cases[] = {
        {0, 4, {}},
        {2, 10, QPointF(1, 0.2f)},
        {2, 14, {}},
        {2, 16, QPointF(1, 0.65f)},
        {2, 20, {}},
        {2, 21, {}},
        {3, 0, {}},
        {3, 1, {}},
        {3, 2, {}},
        {3, 3, {}},
        {3, 4, {}},
        {3, 5, {}},
        {3, 6, {}},
        {3, 7, {}},
        {4, 14, QPointF(0.40243, 0.46784)},
        {4, 37, {}},
        {4, 60, {}},
    };
    for (const EndCase &c : cases) {
        const QList<OutlineCommand> commands = commandsOf(c.group, c.shape, unitRect);
        ASSERT_GE(commands.size(), 2);
        // The close-path is last, so the command before it holds the final drawn point. The
        // rectangle has six commands, and index 4, its fourth line, is back on the first corner.
        const QPointF last = commands[commands.size() - 2].point;
        const QPointF expected = c.end ? *c.end : subPathStarts(commands).last().second;
        // x and y are compared as separate doubles because the == of QPointF is approximate.
        EXPECT_EQ(last.x(), expected.x()) << qPrintable(pairName(c.group, c.shape));
        EXPECT_EQ(last.y(), expected.y()) << qPrintable(pairName(c.group, c.shape));
    }
}

TEST(OutlineCommands, earlierSubPathsDrawTheirFirstEdgeTwice)
{
    // Only the last sub-path is closed by the close-path; each earlier one closes itself by
    // returning to its first point and running along its first edge again.
    struct Case
    {
        qint64 group, shape;
        // Whether the last sub-path repeats its first edge as well, although the close-path would
        // already close it.
        bool lastToo;
    };
    const Case cases[] = {{2, 14, false}, {2, 17, true}, {2, 20, false}, {2, 21, false}};
    for (const Case &c : cases) {
        const QList<OutlineCommand> commands = commandsOf(c.group, c.shape, unitRect);
        const auto starts = subPathStarts(commands);
        ASSERT_GE(starts.size(), 2);
        for (int s = 0; s < starts.size(); ++s) {
            const bool last = s + 1 == starts.size();
            if (last && !c.lastToo)
                continue;
            const int first = starts[s].first;
            // One past the last drawing command of the sub-path: the close-path for the last one,
            // the next move for the others.
            const int end = last ? int(commands.size()) - 1 : starts[s + 1].first;
            const QString name = pairName(c.group, c.shape) + QStringLiteral(" sub-path %1").arg(s);
            // A square A, B, C, D is sent as A, B, C, D, A, B. With first 0 and end 6, command 4
            // is A again and command 5 is B again, so the corner at A gets a proper join.
            EXPECT_EQ(commands[end - 2].point, commands[first].point) << qPrintable(name);
            EXPECT_EQ(commands[end - 1].point, commands[first + 1].point) << qPrintable(name);
        }
    }
}

TEST(OutlineCommands, aZeroRectanglePutsEveryPointOnItsOrigin)
{
    // With both sides 0 every fraction vanishes and only the origin remains. A calculation that
    // divided by a side would show up here as a value that is not a number.
    const QRectF zero(7, -3, 0, 0);
    for (const auto &[group, shape] : outlinedPairs()) {
        for (const OutlineCommand &c : commandsOf(group, shape, zero)) {
            if (c.kind == Kind::Close)
                continue;
            const QString name = pairName(group, shape);
            EXPECT_EQ(c.point, QPointF(7, -3)) << qPrintable(name);
            // Control points are compared only for curves and the radius only for arcs, the kinds
            // that use them.
            if (c.kind == Kind::Curve) {
                EXPECT_EQ(c.control1, QPointF(7, -3)) << qPrintable(name);
                EXPECT_EQ(c.control2, QPointF(7, -3)) << qPrintable(name);
            }
            if (c.kind == Kind::Arc) {
                EXPECT_EQ(c.radius, 0.0) << qPrintable(name);
            }
        }
    }
}

TEST(OutlineCommands, aNegativeWidthMirrorsEveryPointAboutTheOrigin)
{
    // The rectangles begin at x = 0, so mirroring is a plain change of sign. Equality can be
    // exact, because rounding to nearest treats both signs alike.
    for (const auto &[group, shape] : outlinedPairs()) {
        const QList<OutlineCommand> plain = commandsOf(group, shape, QRectF(0, 0, 200, 100));
        const QList<OutlineCommand> mirrored = commandsOf(group, shape, QRectF(0, 0, -200, 100));
        // Both lists are read with one index below, so their lengths have to agree.
        ASSERT_EQ(plain.size(), mirrored.size());
        for (int i = 0; i < plain.size(); ++i) {
            const QString name = pairName(group, shape) + QStringLiteral(" command %1").arg(i);
            EXPECT_EQ(mirrored[i].point.x(), -plain[i].point.x()) << qPrintable(name);
            EXPECT_EQ(mirrored[i].point.y(), plain[i].point.y()) << qPrintable(name);
            // This runs for every kind of command: a coordinate left at 0 passes too, since 0
            // equals -0. The radius is not compared, because it does not simply mirror: for 200 x
            // 100 it is 50, for -200 x 100 the smaller half is -100.
            EXPECT_EQ(mirrored[i].control1.x(), -plain[i].control1.x()) << qPrintable(name);
            EXPECT_EQ(mirrored[i].control2.x(), -plain[i].control2.x()) << qPrintable(name);
        }
    }
}

} // namespace
