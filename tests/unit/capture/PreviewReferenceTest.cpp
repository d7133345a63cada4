// The fast preview road against the straightforward one it replaces, kept here as the
// reference: a full Gaussian kernel for the shadow, the composition on a copy of the frame,
// the fit through an overlay on a copy of the black canvas and a final longer-side resize.
// Every pixel of every channel must stay within two levels.
#include "PictureSupport.h"

#include "capture/CursorComposition.h"
#include "capture/GlowShape.h"
#include "capture/PreviewPicture.h"
#include "toolkit/OuterShadow.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/PictureOps.h"
#include "toolkit/Resize.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A Gaussian of the sigma truncated at 3 sigma, each pass summing the kernel over the pixels
// around, zero beyond the edges.
QImage referenceBlur(const QImage &alpha, double sigma)
{
    // The kernel reaches three sigma either side, rounded up to whole pixels: sigma 0.5 gives half
    // 2 and five weights, sigma 64 gives half 192 and 385 weights.
    const int half = int(std::ceil(3 * sigma));
    std::vector<double> kernel;
    double total = 0;
    // emplace_back returns the stored weight, so the sum grows along with the kernel. The weights
    // stay unnormalised here and are divided by the total where they are used.
    for (int i = -half; i <= half; ++i)
        total += kernel.emplace_back(std::exp(-double(i) * i / (2 * sigma * sigma)));
    const int w = alpha.width();
    const int h = alpha.height();
    // Both planes hold doubles so that nothing is rounded between the passes; the one rounding
    // comes when the result is written.
    std::vector<double> plane(size_t(w) * h), pass(plane.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            plane[size_t(y) * w + x] = alpha.constScanLine(y)[x];
    // One pass along the rows or along the columns. In and out must be different planes, because a
    // pixel still needs the old values of neighbours that were already computed.
    const auto run = [&](const std::vector<double> &in, std::vector<double> &out, bool rows) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int j = -half; j <= half; ++j) {
                    const int sx = rows ? x + j : x;
                    const int sy = rows ? y : y + j;
                    // Pixels beyond the edge add nothing, yet the divisor stays the full total, so
                    // the blur fades at the borders. On an even plane of 255 with sigma 0.5, one
                    // pass leaves 255 * 1.13567 / 1.27134, about 228, in a pixel right at one
                    // edge.
                    if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                        sum += in[size_t(sy) * w + sx] * kernel[size_t(j + half)] / total;
                }
                out[size_t(y) * w + x] = sum;
            }
    };
    // A two-dimensional Gaussian is the product of a horizontal and a vertical one, so two passes
    // equal the full kernel. The second pass writes back into plane, which is what gets rounded
    // below.
    run(plane, pass, true);
    run(pass, plane, false);
    QImage result(w, h, QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            result.scanLine(y)[x]
                = uchar(std::lround(std::clamp(plane[size_t(y) * w + x], 0.0, 255.0)));
    return result;
}

// The outer shadow with the reference blur: the picture at the margin on the larger canvas,
// over its blurred alpha in the (opaque) colour.
Picture referenceShadow(const Picture &picture, float radius, const QColor &color)
{
    // Margin and canvas size come from the toolkit's own functions, so this reference alone does
    // not check them; only the blur and the layering are done independently.
    const float margin = toolkit::shadowMargin(radius);
    Picture result = Picture::canvas(toolkit::shadowCanvasSize(picture.size, radius));
    Picture layer = Picture::canvas(result.size);
    // The picture goes onto the larger canvas before blurring, since the blur returns an image of
    // its input's size and anything spread past the border would be cut off.
    toolkit::drawPicture(layer, picture, QRectF(QPointF(margin, margin), picture.size),
                         QPainter::CompositionMode_SourceOver, toolkit::Interpolation::High);
    // Only the coverage of the layer matters for the shadow, so its colours are dropped. The sigma
    // is half the radius: a shadow of 8 blurs with sigma 4, one of 64 with sigma 32.
    const QImage alpha
        = referenceBlur(layer.image.convertToFormat(QImage::Format_Alpha8), radius / 2.0);
    // The pixels are written directly, so they have to be premultiplied by hand. Blurred alpha 128
    // with the colour (40, 0, 80) is stored as (20, 0, 40, 128). The alpha of the colour itself is
    // ignored.
    for (int y = 0; y < result.image.height(); ++y) {
        auto *to = reinterpret_cast<QRgb *>(result.image.scanLine(y));
        for (int x = 0; x < result.image.width(); ++x)
            to[x] = qPremultiply(
                qRgba(color.red(), color.green(), color.blue(), alpha.constScanLine(y)[x]));
    }
    // The sharp picture is drawn last, over its own shadow.
    toolkit::drawPicture(result, layer, QRectF(QPointF(0, 0), result.size));
    return result;
}

// Glow first, cursor second, so the cursor lies on top. The shape index and the fit are
// dereferenced unchecked: callers must give a glow index that has a shape, and a pane and frame
// that have a fit.
Picture referencePreview(const QImage &capture, const capture::CursorComposition &c, QSizeF pane)
{
    // A deep copy, so that drawing on the frame cannot reach the caller's image.
    Picture frame = Picture::fromImage(capture.copy());
    const QPointF point = capture::capturePoint(c.point, c.retina);
    if (c.glow) {
        const capture::GlowSettings &g = *c.glow;
        const Picture shape
            = glowShapePicture(*shapeIndexOfGlow(g.glowIndex), QSizeF(g.size, g.size),
                               g.outlineWidth, g.fill, g.outline);
        // Without a shadow the blur has to be skipped: a radius of 0 means sigma 0, and the kernel
        // would compute 0 / 0.
        const Picture layer = g.shadowSize == 0
            ? shape
            : referenceShadow(shape, float(g.shadowSize), g.shadowColor);
        // The target square depends on the glow size alone, whatever margin the shadow added to
        // the layer.
        toolkit::drawPicture(frame, layer, capture::glowSquare(point, g.size));
    }
    const capture::CursorSprite cursor = capture::drawnCursor(c.cursor, c.retina);
    toolkit::drawPicture(frame, cursor.picture, capture::cursorRect(point, cursor));

    // The scaled frame is laid over a black canvas of the pane's size, so the parts it does not
    // cover stay black. The last resize takes the pane's width as the longer side, which requires
    // a pane at least as wide as it is high.
    Picture canvas = toolkit::solidCanvas(pane, Qt::black);
    const auto fit = capture::previewFit(pane, frame.size);
    canvas = toolkit::overlayPicture(canvas, toolkit::rescale(frame, fit->scale, 1), fit->origin);
    return toolkit::resizeToLongerSide(canvas, pane.width());
}

// A desktop-like frame: a gradient, windows with title bars and fine lines, and noise.
QImage desktopLike(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(200, 120, 60));
    painter.fillRect(image.rect(), gradient);
    // The fixed seed makes repeated calls give the same frame. The preview test relies on it when
    // it builds the frame again to prove that its input was not changed.
    QRandomGenerator random(11);
    for (int i = 0; i < 6; ++i) {
        // A window starts in the upper left half and is a third of the frame in size, so it never
        // crosses the border: at 1920 wide, x is at most 959 and the window ends before 1599.
        const QRect window(random.bounded(size.width() / 2), random.bounded(size.height() / 2),
                           size.width() / 3, size.height() / 3);
        painter.fillRect(window, QColor(235, 235, 235));
        painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 20)), QColor(50, 50, 60));
        painter.setPen(Qt::black);
        // The lines begin below the 20 pixel title bar. A window 360 high gets 48 of them, from 30
        // to 359, one pixel in seven, which shows differences in the scaling filter.
        for (int line = 30; line < window.height(); line += 7)
            painter.drawLine(window.x() + 4, window.y() + line, window.right() - 4,
                             window.y() + line);
    }
    painter.end();
    // Noise in the left fifth of the lower half, written after the painter has ended because it
    // bypasses the painter. qRgb gives opaque colours, which are the same premultiplied or not.
    for (int y = size.height() / 2; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width() / 5; ++x)
            row[x] = qRgb(random.bounded(256), random.bounded(256), 90);
    }
    return image;
}

capture::CursorSprite arrowCursor()
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it has to be cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPolygon(
        QPolygonF({{1, 1}, {1, 20}, {6, 15}, {10, 23}, {13, 22}, {9, 14}, {16, 14}}));
    painter.end();
    // The second value is the polygon's first vertex, the tip of the arrow.
    return {Picture::fromImage(image), QPointF(1, 1)};
}

// The largest difference of any channel over all pixels, and where.
std::pair<int, std::string> largestDifference(const QImage &a, const QImage &b)
{
    // The loops follow the size of a, so b must be at least as large; the caller asserts equal
    // sizes first. Identical images give 0 and an empty position.
    int largest = 0;
    std::string where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d
                = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                            std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            // A strict comparison keeps the first pixel, row by row, that reaches the largest
            // difference.
            if (d > largest) {
                largest = d;
                where = std::to_string(x) + ", " + std::to_string(y);
            }
        }
    return {largest, where};
}

TEST(ShadowBlur, StaysWithinTwoLevelsOfTheFullGaussian)
{
    // A disc, a thin ring and a lone pixel: edges, narrow lines and a point.
    QImage alpha(300, 260, QImage::Format_Alpha8);
    alpha.fill(0);
    QPainter painter(&alpha);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 0, 0, 255));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(90, 70, 120, 120));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 3));
    painter.drawEllipse(QRectF(30, 20, 240, 220));
    painter.end();
    // Set after the painter has ended. At sigma 0.5 this pixel keeps 255 / 1.27134², about 158.
    // From sigma 4 on the kernel reaches 12 pixels or more, past the edges ten pixels away, so the
    // zero border is tested too.
    alpha.scanLine(10)[10] = 255;
    for (const double sigma : {0.5, 1.5, 4.0, 11.9, 12.0, 20.0, 32.0, 64.0}) {
        const QImage expected = referenceBlur(alpha, sigma);
        for (const QImage &blurred :
             {toolkit::gaussianBlurAlpha(alpha, sigma), toolkit::shadowBlurAlpha(alpha, sigma)}) {
            // Fatal on a mismatch, as the loops below read both images with the size of alpha.
            ASSERT_EQ(blurred.size(), alpha.size());
            int largest = 0;
            for (int y = 0; y < alpha.height(); ++y)
                for (int x = 0; x < alpha.width(); ++x)
                    largest = std::max(
                        largest,
                        std::abs(blurred.constScanLine(y)[x] - expected.constScanLine(y)[x]));
            EXPECT_LE(largest, 2) << "sigma " << sigma;
        }
    }
}

TEST(FastPreview, MatchesTheReferenceRoadWithinTwoLevels)
{
    const QImage frame = desktopLike({1920, 1080});
    const QSizeF pane(1118, 346);
    // Glow values in order: index, size, outline width, fill, outline colour, shadow colour,
    // shadow size. The sigmas of the two shadows are 4 and 32.
    const struct
    {
        const char *name;
        std::optional<capture::GlowSettings> glow;
        QPointF point;
    } cases[] = {
        {"cursor only", std::nullopt, {900, 500}},
        {"glow 48, outline 3, shadow 8",
         capture::GlowSettings {0, 48, 3, QColor(255, 255, 0, 160), QColor(255, 0, 0),
                                QColor(0, 0, 0), 8},
         {900, 500}},
        {"glow 300, outline 40, shadow 64 at the corner",
         capture::GlowSettings {3, 300, 40, QColor(0, 200, 255, 120), QColor(0, 0, 255),
                                QColor(40, 0, 80), 64},
         {60, 1050}},
    };
    for (const auto &c : cases) {
        capture::CursorComposition composition;
        composition.cursor = arrowCursor();
        composition.point = c.point;
        composition.glow = c.glow;
        const Picture expected = referencePreview(frame, composition, pane);
        // The fast road composes glow and cursor onto the full frame, then fits the result into
        // the pane; both roads receive the same composition.
        const Picture fast = capture::fittedPreview(
            Picture::fromImage(capture::composeCursor(frame, composition)), pane);
        ASSERT_EQ(fast.image.size(), expected.image.size()) << c.name;
        const auto [largest, where] = largestDifference(fast.image, expected.image);
        EXPECT_LE(largest, 2) << c.name << ", at " << where;
        // The frame handed in by reference is left as it was.
        EXPECT_TRUE(frame == desktopLike({1920, 1080})) << c.name;
    }
}

} // namespace
