// The glow shape tables and the two pictures drawn from them: the filled and outlined glow and
// the silhouette cut of a picture.
#include "capture/GlowShape.h"

#include "outline/RecordingSink.h"
#include "outline/makeBezierPath.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

const QColor fillColour(220, 30, 40);
const QColor strokeColour(20, 40, 230);

bool isColour(QRgb pixel, const QColor &colour)
{
    return pixel == colour.rgba();
}

// The outline as the picture should show it: laid into (lw, lw, W, H) with y up, then put on
// the bitmap's rows by the test's own flip.
QPainterPath expectedOutline(qint64 shapeIndex, double size, double lineWidth, int pixelHeight)
{
    const auto pair = outlineOfShapeIndex(shapeIndex);
    const QPainterPath yUp = makeBezierPath().makePath(pair->group, pair->shape,
                                                       QRectF(lineWidth, lineWidth, size, size));
    QTransform flip;
    flip.translate(0, pixelHeight);
    flip.scale(1, -1);
    return flip.map(yUp);
}

TEST(GlowShapeTables, glowItemsChooseTheirOutlines)
{
    struct Row
    {
        qint64 glow, shapeIndex, group, shape;
    };
    const Row rows[] = {
        {0, 0, 0, 0},    {1, 3, 1, 0},    {2, 1, 0, 4},    {3, 4, 1, 1},
        {4, 5, 1, 2},    {5, 6, 1, 4},    {6, 19, 4, 2},   {7, 18, 4, 1},
        {8, 43, 4, 14},  {9, 22, 4, 13},  {10, 23, 4, 15}, {11, 24, 4, 17},
        {12, 32, 4, 36}, {13, 33, 4, 37}, {14, 42, 4, 67}, {15, 41, 4, 60},
    };
    for (const Row &row : rows) {
        const std::optional<qint64> shapeIndex = shapeIndexOfGlow(row.glow);
        ASSERT_TRUE(shapeIndex) << row.glow;
        EXPECT_EQ(*shapeIndex, row.shapeIndex) << row.glow;
        EXPECT_EQ(outlineOfShapeIndex(row.shapeIndex), (OutlinePair {row.group, row.shape}))
            << row.glow;
    }
    for (qint64 outside : {qint64(-1), qint64(16), std::numeric_limits<qint64>::max()})
        EXPECT_FALSE(shapeIndexOfGlow(outside)) << outside;
}

TEST(GlowShapeTables, shapeIndexesMapToOutlines)
{
    const OutlinePair rows[] = {
        {0, 0},  {0, 4},  {0, 6},  {1, 0},  {1, 1},  {1, 2},  {1, 4},  {1, 6},  {1, 8},
        {2, 0},  {2, 1},  {2, 2},  {2, 7},  {2, 8},  {2, 9},  {3, 4},  {3, 7},  {4, 0},
        {4, 1},  {4, 2},  {4, 3},  {4, 11}, {4, 13}, {4, 15}, {4, 17}, {4, 19}, {4, 22},
        {4, 24}, {4, 26}, {4, 28}, {4, 30}, {4, 34}, {4, 36}, {4, 37}, {4, 42}, {4, 43},
        {4, 44}, {4, 51}, {4, 55}, {4, 56}, {4, 59}, {4, 60}, {4, 67}, {4, 14},
    };
    ASSERT_EQ(std::size(rows), 44u);
    for (qint64 index = 0; index < 44; ++index) {
        const std::optional<OutlinePair> pair = outlineOfShapeIndex(index);
        ASSERT_TRUE(pair) << index;
        EXPECT_EQ(*pair, rows[index]) << index;
        // Every row names a pair that has an outline.
        RecordingSink sink;
        makeBezierPath().makePath(pair->group, pair->shape, QRectF(0, 0, 10, 10), sink);
        EXPECT_GT(sink.commands.size(), 1) << index;
    }
    for (qint64 outside : {qint64(-1), qint64(44), std::numeric_limits<qint64>::min()})
        EXPECT_FALSE(outlineOfShapeIndex(outside)) << outside;
}

struct SizeCase
{
    double size, lineWidth;
    QSize pixels;
    QSizeF points;
};

TEST(GlowShapePicture, hasTheSizePlusTheOutlineOnEachSide)
{
    const SizeCase cases[] = {
        {24, 0, QSize(24, 24), QSizeF(24, 24)},        {24, 2, QSize(28, 28), QSizeF(28, 28)},
        {24, 0.25, QSize(24, 24), QSizeF(24.5, 24.5)}, {64, 3, QSize(70, 70), QSizeF(70, 70)},
        {0.5, 0.3, QSize(1, 1), QSizeF(1.1, 1.1)},
    };
    for (const SizeCase &c : cases) {
        const Picture picture
            = glowShapePicture(0, QSizeF(c.size, c.size), c.lineWidth, fillColour, strokeColour);
        ASSERT_FALSE(picture.isNull()) << c.size << " " << c.lineWidth;
        EXPECT_EQ(picture.image.size(), c.pixels) << c.size << " " << c.lineWidth;
        EXPECT_DOUBLE_EQ(picture.size.width(), c.points.width()) << c.size << " " << c.lineWidth;
        EXPECT_DOUBLE_EQ(picture.size.height(), c.points.height()) << c.size << " " << c.lineWidth;
    }
}

TEST(GlowShapePicture, impossibleSizesGiveNoPicture)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> cases[] = {
        {0, 0}, {0.4, 0.2}, {-24, 0}, {24, -1}, {nan, 0}, {24, nan}, {inf, 0}, {1e9, 0}, {24, 1e7},
    };
    for (const auto &[size, lineWidth] : cases)
        EXPECT_TRUE(
            glowShapePicture(0, QSizeF(size, size), lineWidth, fillColour, strokeColour).isNull())
            << size << " " << lineWidth;
}

TEST(GlowShapePicture, withoutALineWidthOnlyTheFillShows)
{
    const Picture picture = glowShapePicture(0, QSizeF(24, 24), 0, fillColour, strokeColour);
    int filled = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const QRgb pixel = picture.image.pixel(x, y);
            // Antialiased edges hold the fill colour at part coverage, never the stroke's blue.
            EXPECT_LE(qBlue(pixel), qAlpha(pixel) * 40 / 255 + 1) << x << "," << y;
            filled += isColour(pixel, fillColour) ? 1 : 0;
        }
    }
    EXPECT_GT(filled, 350); // most of the disc of diameter 24
}

TEST(GlowShapePicture, rectangleGetsAFrameInTheStrokeColour)
{
    const Picture picture
        = glowShapePicture(*shapeIndexOfGlow(2), QSizeF(24, 24), 2, fillColour, strokeColour);
    ASSERT_EQ(picture.image.size(), QSize(28, 28));
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < 28; ++x) {
            const bool inner = x >= 4 && x < 24 && y >= 4 && y < 24;
            EXPECT_TRUE(isColour(picture.image.pixel(x, y), inner ? fillColour : strokeColour))
                << x << "," << y;
        }
    }
}

TEST(GlowShapePicture, triangleStandsApexUp)
{
    const Picture picture
        = glowShapePicture(*shapeIndexOfGlow(1), QSizeF(64, 64), 0, fillColour, strokeColour);
    // Rows count down from the top: the apex is near row 0, the base at about row 48.
    EXPECT_TRUE(isColour(picture.image.pixel(32, 8), fillColour));
    EXPECT_EQ(qAlpha(picture.image.pixel(32, 58)), 0);
    EXPECT_EQ(qAlpha(picture.image.pixel(4, 8)), 0);
}

TEST(GlowShapePicture, everyGlowIsFilledInsideOutlinedOnItsRimAndClearOutside)
{
    const double size = 64;
    const double lineWidth = 3;
    for (qint64 glow = 0; glow < 16; ++glow) {
        const qint64 shapeIndex = *shapeIndexOfGlow(glow);
        const Picture picture
            = glowShapePicture(shapeIndex, QSizeF(size, size), lineWidth, fillColour, strokeColour);
        ASSERT_EQ(picture.image.size(), QSize(70, 70)) << glow;
        ASSERT_EQ(picture.size, QSizeF(70, 70)) << glow;

        const QPainterPath outline = expectedOutline(shapeIndex, size, lineWidth, 70);
        QPainterPathStroker widened;
        widened.setWidth(2 * lineWidth + 3);
        widened.setJoinStyle(Qt::MiterJoin);
        widened.setMiterLimit(5);
        widened.setCapStyle(Qt::FlatCap);
        const QPainterPath rimZone = widened.createStroke(outline);

        // Miter joins at sharp inner corners reach further into the fill than the widened
        // outline, so the inside is opaque everywhere and the fill colour nearly everywhere.
        int inside = 0, insideFill = 0, outside = 0;
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 70; ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                if (rimZone.contains(centre))
                    continue;
                const QRgb pixel = picture.image.pixel(x, y);
                if (outline.contains(centre)) {
                    ++inside;
                    insideFill += isColour(pixel, fillColour) ? 1 : 0;
                    EXPECT_EQ(qAlpha(pixel), 255) << glow << " inside at " << x << "," << y;
                } else {
                    ++outside;
                    EXPECT_EQ(qAlpha(pixel), 0) << glow << " outside at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(inside, 100) << glow;
        EXPECT_GE(insideFill, inside * 9 / 10) << glow;
        if (glow != 2) { // the rectangle's stroke reaches every edge
            EXPECT_GT(outside, 100) << glow;
        }

        // Pixels on the outline lie well within the stroke's half width of 3.
        for (double percent = 0.02; percent < 1; percent += 0.07) {
            const QPointF onRim = outline.pointAtPercent(percent);
            const QRgb pixel = picture.image.pixel(int(onRim.x()), int(onRim.y()));
            EXPECT_TRUE(isColour(pixel, strokeColour)) << glow << " rim at " << percent;
        }
    }
}

// The outline as the stroker should see it, worked out here from the recorded commands rather
// than from Qt's path: sub-paths of lines and cubic segments on the bitmap's rows (y down).
struct Segment
{
    QPointF from, control1, control2, to;
    bool curve = false;

    QPointF startTangent() const
    {
        for (const QPointF p : {control1, control2, to})
            if (curve && p != from)
                return p - from;
        return to - from;
    }
    QPointF endTangent() const
    {
        for (const QPointF p : {control2, control1, from})
            if (curve && p != to)
                return to - p;
        return to - from;
    }
    QPointF at(double t) const
    {
        if (!curve)
            return from + (to - from) * t;
        const double s = 1 - t;
        return from * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t)
            + to * (t * t * t);
    }
};

struct SubPath
{
    QList<Segment> segments;
    bool closed = false;
};

QList<SubPath> strokedOutline(qint64 shapeIndex, double size, double lineWidth, int pixelHeight)
{
    const auto pair = outlineOfShapeIndex(shapeIndex);
    RecordingSink sink;
    makeBezierPath().makePath(pair->group, pair->shape, QRectF(lineWidth, lineWidth, size, size),
                              sink);
    const auto rows = [pixelHeight](QPointF p) { return QPointF(p.x(), pixelHeight - p.y()); };
    QList<SubPath> paths;
    QPointF current, first;
    bool open = false;
    const auto addLine = [&](QPointF to) {
        if (to != current)
            paths.last().segments.append(Segment {current, {}, {}, to, false});
        current = to;
    };
    for (const OutlineCommand &c : sink.commands) {
        switch (c.kind) {
        case OutlineCommand::Move:
            paths.append(SubPath {});
            current = first = rows(c.point);
            open = true;
            break;
        case OutlineCommand::Line:
            addLine(rows(c.point));
            break;
        case OutlineCommand::Curve:
            if (rows(c.point) != current || rows(c.control1) != current
                || rows(c.control2) != current)
                paths.last().segments.append(
                    Segment {current, rows(c.control1), rows(c.control2), rows(c.point), true});
            current = rows(c.point);
            break;
        case OutlineCommand::Arc: {
            double sweep = c.endAngle - c.startAngle;
            if (c.clockwise && sweep >= 0)
                sweep -= 360;
            if (!c.clockwise && sweep <= 0)
                sweep += 360;
            const auto arcPoint = [&](double degrees) {
                const double a = qDegreesToRadians(degrees);
                return rows(c.point + QPointF(std::cos(a), std::sin(a)) * c.radius);
            };
            if (!open) {
                paths.append(SubPath {});
                current = first = arcPoint(c.startAngle);
                open = true;
            }
            const int steps = std::max(2, int(std::abs(sweep)));
            for (int i = 0; i <= steps; ++i)
                addLine(arcPoint(c.startAngle + sweep * i / steps));
            break;
        }
        case OutlineCommand::Close:
            if (open) {
                addLine(first);
                paths.last().closed = true;
            }
            open = false;
            break;
        }
    }
    return paths;
}

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// A corner of the outline: where one segment meets the next, with the angle between the two
// (0 when the outline turns back on itself).
struct Corner
{
    QPointF at, back, ahead; // unit vectors along the two segments, away from the corner
    bool betweenLines = false;
    double angle() const
    {
        return std::acos(std::clamp(QPointF::dotProduct(back, ahead), -1.0, 1.0));
    }
    // Away from the corner on the side the join covers.
    QPointF outward() const
    {
        const QPointF sum = back + ahead;
        if (length(sum) < 1e-9)
            return QPointF(-back.y(), back.x()); // straight on: no join to speak of
        return -sum / length(sum);
    }
};

QList<Corner> cornersOf(const QList<SubPath> &paths)
{
    QList<Corner> corners;
    for (const SubPath &path : paths) {
        const qsizetype n = path.segments.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (i + 1 == n && !path.closed)
                break;
            const Segment &in = path.segments[i];
            const Segment &out = path.segments[(i + 1) % n];
            const QPointF back = -in.endTangent() / length(in.endTangent());
            const QPointF ahead = out.startTangent() / length(out.startTangent());
            corners.append({in.to, back, ahead, !in.curve && !out.curve});
        }
    }
    return corners;
}

// Whether a point lies within the band a flat-capped stroke of the half width gives one
// segment, widened by the margin.
bool nearSegmentBand(const QList<SubPath> &paths, QPointF p, double halfWidth, double margin)
{
    for (const SubPath &path : paths) {
        for (const Segment &segment : path.segments) {
            const int pieces = segment.curve ? 64 : 1;
            for (int i = 0; i < pieces; ++i) {
                const QPointF a = segment.at(double(i) / pieces);
                const QPointF b = segment.at(double(i + 1) / pieces);
                const double len = length(b - a);
                if (len < 1e-9)
                    continue;
                const QPointF along = (b - a) / len;
                const double t = QPointF::dotProduct(p - a, along);
                const double across = std::abs(along.x() * (p - a).y() - along.y() * (p - a).x());
                if (t > -margin && t < len + margin && across < halfWidth + margin)
                    return true;
            }
        }
    }
    return false;
}

// Non-zero winding of the flattened outline.
bool insideOutline(const QList<SubPath> &paths, QPointF p)
{
    int winding = 0;
    for (const SubPath &path : paths) {
        QList<QPointF> ring;
        for (const Segment &segment : path.segments) {
            const int pieces = segment.curve ? 64 : 1;
            for (int i = 0; i < pieces; ++i)
                ring.append(segment.at(double(i) / pieces));
        }
        if (!path.segments.isEmpty())
            ring.append(path.segments.last().to);
        if (!path.closed && !ring.isEmpty())
            ring.append(ring.first()); // a fill closes every sub-path
        for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
            const QPointF a = ring[i], b = ring[i + 1];
            const double cross
                = (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
            if (a.y() <= p.y() && b.y() > p.y() && cross > 0)
                ++winding;
            else if (a.y() > p.y() && b.y() <= p.y() && cross < 0)
                --winding;
        }
    }
    return winding != 0;
}

// The joins follow the usual drawing default: a miter while the miter is at most ten line
// widths long (from the inner to the outer corner), a bevel beyond. Probe points on each
// corner's bisector, far from every other part of the stroke, tell the two apart: past a
// bevel's edge lies only the fill or nothing, inside a kept miter only the stroke colour.
TEST(GlowShapePicture, joinsAreMitersUpToTenLineWidthsAndBevelsBeyond)
{
    const double size = 80, lineWidth = 6;
    const double h = lineWidth; // the stroke is 2 lw wide, centred on the outline
    int bevelProbes = 0, miterProbes = 0;
    for (qint64 glow = 0; glow < 16; ++glow) {
        const qint64 shapeIndex = *shapeIndexOfGlow(glow);
        const Picture picture
            = glowShapePicture(shapeIndex, QSizeF(size, size), lineWidth, fillColour, strokeColour);
        const QImage &image = picture.image;
        const QList<SubPath> paths = strokedOutline(shapeIndex, size, lineWidth, image.height());
        const QList<Corner> corners = cornersOf(paths);
        const auto inPicture = [&](QPointF p) {
            return p.x() >= 0 && p.y() >= 0 && p.x() < image.width() && p.y() < image.height();
        };
        const auto farFromOtherCorners = [&](QPointF p, const Corner &self) {
            for (const Corner &other : corners) {
                if (other.at == self.at)
                    continue;
                const double half = std::sin(other.angle() / 2);
                const double reach = half > 0.1 ? h / half : h;
                if (length(p - other.at) < reach + 1.5)
                    return false;
            }
            return true;
        };
        for (const Corner &corner : corners) {
            const double half = std::sin(corner.angle() / 2);
            const QPointF out = corner.outward();
            if (half < 0.1) {
                // Miter longer than ten widths: beyond the bevel's edge, at h sin(angle / 2)
                // from the corner, nothing of the stroke.
                for (double d = h * half + 2; d < 60; d += 1) {
                    const QPointF p = corner.at + out * d;
                    const QPointF q(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5);
                    if (!inPicture(q))
                        break;
                    if (QPointF::dotProduct(q - corner.at, out) < h * half + 1.5
                        || nearSegmentBand(paths, q, h, 1.5) || !farFromOtherCorners(q, corner))
                        continue;
                    const QRgb pixel = image.pixel(int(q.x()), int(q.y()));
                    const QRgb expected = insideOutline(paths, q) ? fillColour.rgba() : 0u;
                    EXPECT_EQ(pixel, expected)
                        << "glow " << glow << " bevel at " << corner.at.x() << "," << corner.at.y()
                        << " probe " << q.x() << "," << q.y();
                    ++bevelProbes;
                }
                continue;
            }
            // A kept miter reaches h / sin(angle / 2): the outer edges of the two segments'
            // strokes, met. A pixel well inside both edges, past the segments' ends, is all
            // stroke. Only between straight segments: where a curve starts with a short
            // handle, Qt's stroker takes the join for an inner one and draws none.
            if (!corner.betweenLines)
                continue;
            const auto edgeNormal = [&](QPointF along) {
                const QPointF n = out - along * QPointF::dotProduct(out, along);
                return n / length(n);
            };
            const QPointF n1 = edgeNormal(corner.back), n2 = edgeNormal(corner.ahead);
            const auto margin = [&](QPointF q) {
                return std::min(h - QPointF::dotProduct(q - corner.at, n1),
                                h - QPointF::dotProduct(q - corner.at, n2));
            };
            const QPointF p = corner.at + out * (h / half - 1.5 / half);
            if (QPointF::dotProduct(p - corner.at, out) < h + 1)
                continue; // too blunt a corner for its miter to show
            std::optional<QPointF> best;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPointF q(std::floor(p.x()) + dx + 0.5, std::floor(p.y()) + dy + 0.5);
                    if (QPointF::dotProduct(q - corner.at, out) > h * half + 0.75
                        && margin(q) >= 0.75 && (!best || margin(q) > margin(*best)))
                        best = q;
                }
            if (!best || !inPicture(*best))
                continue;
            EXPECT_EQ(image.pixel(int(best->x()), int(best->y())), strokeColour.rgba())
                << "glow " << glow << " miter at " << corner.at.x() << "," << corner.at.y()
                << " probe " << best->x() << "," << best->y();
            ++miterProbes;
        }
    }
    // The push pin's needle tip (a miter of 13.5 widths) and its turn back give the bevels; the
    // triangle's base, the pie's centre and the star's inner corners (up to 2 widths) the miters.
    EXPECT_GT(bevelProbes, 5);
    EXPECT_GT(miterProbes, 4);
}

TEST(GlowShapePicture, shapeIndexWithoutARowIsFullyTransparent)
{
    for (qint64 shapeIndex : {qint64(-1), qint64(44)}) {
        const Picture picture
            = glowShapePicture(shapeIndex, QSizeF(24, 24), 2, fillColour, strokeColour);
        ASSERT_EQ(picture.image.size(), QSize(28, 28));
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x)
                ASSERT_EQ(qAlpha(picture.image.pixel(x, y)), 0) << shapeIndex;
    }
}

Picture solidPicture(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return {image, QSizeF(size)};
}

TEST(ShapeCut, circleCutsADiscWithASoftEdge)
{
    const Picture black = solidPicture(QSize(16, 16), Qt::black);
    const Picture disc = shapeCutPicture(*shapeIndexOfGlow(0), QSizeF(16, 16), black);
    ASSERT_EQ(disc.image.size(), QSize(16, 16));
    EXPECT_EQ(disc.size, QSizeF(16, 16));
    double area = 0;
    int partial = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = disc.image.pixel(x, y);
            EXPECT_EQ(qRed(pixel) | qGreen(pixel) | qBlue(pixel), 0);
            area += qAlpha(pixel) / 255.0;
            partial += qAlpha(pixel) > 0 && qAlpha(pixel) < 255 ? 1 : 0;
        }
    }
    EXPECT_NEAR(area, std::numbers::pi * 64, std::numbers::pi * 64 * 0.02);
    EXPECT_GT(partial, 8);
    EXPECT_EQ(qAlpha(disc.image.pixel(8, 8)), 255);
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        EXPECT_EQ(qAlpha(disc.image.pixel(corner)), 0) << corner.x() << "," << corner.y();
}

TEST(ShapeCut, aSmallerSizeKeepsOnlyTheLowerLeftOfThePicture)
{
    // Four quadrants of different colours pin the direction of the rows.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    const QColor topLeft(Qt::red), topRight(Qt::green), bottomLeft(Qt::blue),
        bottomRight(Qt::yellow);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixelColor(
                x, y, y < 16 ? (x < 16 ? topLeft : topRight) : (x < 16 ? bottomLeft : bottomRight));
    const Picture cut
        = shapeCutPicture(*shapeIndexOfGlow(2), QSizeF(16, 16), {image, QSizeF(32, 32)});
    ASSERT_EQ(cut.image.size(), QSize(32, 32));
    EXPECT_EQ(cut.size, QSizeF(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (x < 16 && y >= 16) {
                EXPECT_TRUE(isColour(cut.image.pixel(x, y), bottomLeft)) << x << "," << y;
            } else {
                EXPECT_EQ(qAlpha(cut.image.pixel(x, y)), 0) << x << "," << y;
            }
        }
    }
}

TEST(ShapeCut, shapeIndexWithoutARowCutsEverything)
{
    const Picture black = solidPicture(QSize(16, 16), Qt::black);
    for (qint64 shapeIndex : {qint64(-1), qint64(44)}) {
        const Picture cut = shapeCutPicture(shapeIndex, QSizeF(16, 16), black);
        ASSERT_EQ(cut.image.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(qAlpha(cut.image.pixel(x, y)), 0) << shapeIndex;
    }
}

TEST(ShapeCut, anEmptyPictureGivesAnEmptyPicture)
{
    EXPECT_TRUE(shapeCutPicture(0, QSizeF(16, 16), Picture {}).isNull());
}

} // namespace
