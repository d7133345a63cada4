#include "toolkit/OuterShadow.h"

#include "platform/Log.h"
#include "toolkit/PictureDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace toolkit {

namespace {

std::vector<float> gaussianKernel(double sigma)
{
    const int half = int(std::ceil(3 * sigma));
    std::vector<float> kernel(size_t(2 * half + 1));
    double sum = 0;
    for (int i = -half; i <= half; ++i) {
        const double value = std::exp(-(double(i) * i) / (2 * sigma * sigma));
        kernel[size_t(i + half)] = float(value);
        sum += value;
    }
    for (float &value : kernel)
        value = float(value / sum);
    return kernel;
}

// A plane of floats, row after row.
struct Plane
{
    int width = 0;
    int height = 0;
    std::vector<float> values;

    Plane(int w, int h) : width(w), height(h), values(size_t(w) * size_t(h), 0.0f) { }
    float *row(int y) { return values.data() + size_t(y) * size_t(width); }
    const float *row(int y) const { return values.data() + size_t(y) * size_t(width); }
};

// The kernel along columns: each output row is a weighted sum of whole input rows, so the
// inner loop runs over contiguous pixels. Rows beyond the edges count as zero.
Plane convolveColumns(const Plane &in, const std::vector<float> &kernel)
{
    const int half = int(kernel.size() / 2);
    Plane out(in.width, in.height);
    for (int y = 0; y < in.height; ++y) {
        float *to = out.row(y);
        const int from = std::max(0, y - half);
        const int last = std::min(in.height - 1, y + half);
        for (int j = from; j <= last; ++j) {
            const float weight = kernel[size_t(j - y + half)];
            const float *source = in.row(j);
            for (int x = 0; x < in.width; ++x)
                to[x] += source[x] * weight;
        }
    }
    return out;
}

Plane transposed(const Plane &in)
{
    Plane out(in.height, in.width);
    constexpr int tile = 32;
    for (int y0 = 0; y0 < in.height; y0 += tile)
        for (int x0 = 0; x0 < in.width; x0 += tile)
            for (int y = y0; y < std::min(in.height, y0 + tile); ++y)
                for (int x = x0; x < std::min(in.width, x0 + tile); ++x)
                    out.row(x)[y] = in.row(y)[x];
    return out;
}

// The separable Gaussian of the sigma over the plane, zero beyond its edges.
Plane gaussianBlur(const Plane &plane, double sigma)
{
    const std::vector<float> kernel = gaussianKernel(sigma);
    const Plane across = transposed(convolveColumns(transposed(plane), kernel));
    return convolveColumns(across, kernel);
}

Plane planeOf(const QImage &alpha)
{
    Plane plane(alpha.width(), alpha.height());
    for (int y = 0; y < plane.height; ++y) {
        const uchar *from = alpha.constScanLine(y);
        float *to = plane.row(y);
        for (int x = 0; x < plane.width; ++x)
            to[x] = from[x];
    }
    return plane;
}

QImage alphaImageOf(const Plane &plane)
{
    QImage image(plane.width, plane.height, QImage::Format_Alpha8);
    for (int y = 0; y < plane.height; ++y) {
        const float *from = plane.row(y);
        uchar *to = image.scanLine(y);
        for (int x = 0; x < plane.width; ++x)
            to[x] = uchar(std::clamp(from[x], 0.0f, 255.0f) + 0.5f);
    }
    return image;
}

// Wide blurs are made on a grid of cells of d x d pixels: the cells' mean, a Gaussian over
// the cells, then back to pixels by linear interpolation between cell centres. The cell
// Gaussian is narrowed so that the three steps together spread as far as the Gaussian of the
// sigma (variances add: the mean (d^2 - 1) / 12, the interpolation d^2 / 6). A blur this wide
// is smooth at the scale of a cell, so the result stays within a level of the full blur.
constexpr double kCellSigma = 6;

int cellSide(double sigma)
{
    return std::max(1, int(std::floor(sigma / kCellSigma)));
}

Plane cellMeans(const QImage &alpha, int d, int margin)
{
    const int width = alpha.width();
    const int height = alpha.height();
    Plane cells((width + d - 1) / d + 2 * margin, (height + d - 1) / d + 2 * margin);
    std::vector<int> sums(size_t(cells.width));
    for (int cy = 0; cy * d < height; ++cy) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = cy * d; y < std::min(height, (cy + 1) * d); ++y) {
            const uchar *from = alpha.constScanLine(y);
            for (int cx = 0, x = 0; x < width; ++cx) {
                int sum = 0;
                for (const int end = std::min(width, x + d); x < end; ++x)
                    sum += from[x];
                sums[size_t(cx)] += sum;
            }
        }
        const float share = 1.0f / float(d * d);
        float *to = cells.row(cy + margin) + margin;
        for (int cx = 0; cx * d < width; ++cx)
            to[cx] = float(sums[size_t(cx)]) * share;
    }
    return cells;
}

// Pixel p of an axis lies between cell centres: centre of cell i (margin included) is at
// pixel (i - margin) d + (d - 1) / 2.
struct Between
{
    int cell;
    float weight; // of cell + 1
};

std::vector<Between> interpolation(int pixels, int d, int margin)
{
    std::vector<Between> steps(static_cast<size_t>(pixels));
    for (int p = 0; p < pixels; ++p) {
        const double u = (p - (d - 1) / 2.0) / d + margin;
        const int cell = int(std::floor(u));
        steps[size_t(p)] = {cell, float(u - cell)};
    }
    return steps;
}

QImage expanded(const Plane &cells, int width, int height, int d, int margin)
{
    const std::vector<Between> across = interpolation(width, d, margin);
    const std::vector<Between> down = interpolation(height, d, margin);
    Plane rows(width, cells.height);
    for (int y = 0; y < cells.height; ++y) {
        const float *from = cells.row(y);
        float *to = rows.row(y);
        for (int x = 0; x < width; ++x) {
            const Between b = across[size_t(x)];
            to[x] = from[b.cell] + (from[b.cell + 1] - from[b.cell]) * b.weight;
        }
    }
    QImage out(width, height, QImage::Format_Alpha8);
    for (int y = 0; y < height; ++y) {
        const Between b = down[size_t(y)];
        const float *upper = rows.row(b.cell);
        const float *lower = rows.row(b.cell + 1);
        uchar *to = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const float value = upper[x] + (lower[x] - upper[x]) * b.weight;
            to[x] = uchar(std::clamp(value, 0.0f, 255.0f) + 0.5f);
        }
    }
    return out;
}

QImage wideBlur(const QImage &alpha, double sigma, int d)
{
    const double cellVariance = sigma * sigma - (double(d) * d - 1) / 12 - double(d) * d / 6;
    const double cellSigma = std::sqrt(cellVariance) / d;
    // Room around the picture for the spread, and one more cell for the interpolation.
    const int margin = int(std::ceil(3 * cellSigma)) + 1;
    const Plane cells = gaussianBlur(cellMeans(alpha, d, margin), cellSigma);
    return expanded(cells, alpha.width(), alpha.height(), d, margin);
}

QImage alphaOf(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Alpha8);
}

} // namespace

float shadowMargin(float radius)
{
    return float(double(radius) * 1.25);
}

QSizeF shadowCanvasSize(QSizeF pictureSize, float radius)
{
    const float margin = shadowMargin(radius);
    const float twice = margin + margin;
    return {pictureSize.width() + double(twice), pictureSize.height() + double(twice)};
}

double shadowSigma(float radius)
{
    return radius > 0 ? double(radius) / 2 : 0;
}

QImage gaussianBlurAlpha(const QImage &alpha, double sigma)
{
    if (alpha.isNull() || !(sigma > 0) || !std::isfinite(sigma))
        return alpha;
    return alphaImageOf(gaussianBlur(planeOf(alpha), sigma));
}

QImage shadowBlurAlpha(const QImage &alpha, double sigma)
{
    if (alpha.isNull() || !(sigma > 0) || !std::isfinite(sigma))
        return alpha;
    const int d = cellSide(sigma);
    if (d == 1)
        return gaussianBlurAlpha(alpha, sigma);
    return wideBlur(alpha, sigma, d);
}

Picture outerShadow(const Picture &picture, float radius, const QColor &color, QPointF offset)
{
    if (picture.isNull())
        return {};
    if (!std::isfinite(radius)) {
        qCWarning(platform::lcToolkit).noquote() << QStringLiteral("Shadow radius is not a number");
        return {};
    }
    const float margin = shadowMargin(radius);
    Picture result = Picture::canvas(shadowCanvasSize(picture.size, radius));
    if (result.isNull())
        return {};

    Picture layer = Picture::canvas(result.size);
    drawPicture(layer, picture, QRectF(QPointF(margin, margin), picture.size),
                QPainter::CompositionMode_SourceOver, Interpolation::High);

    const double sigma = shadowSigma(radius);
    if (sigma > 0) {
        const QImage shadowAlpha = shadowBlurAlpha(alphaOf(layer.image), sigma);
        const QColor tint = color.toRgb();
        const double tintAlpha = std::clamp(double(tint.alphaF()), 0.0, 1.0);
        // The shadow is written straight into the canvas unless it moves.
        const bool moved = !offset.isNull();
        Picture movedShadow;
        if (moved && (movedShadow = Picture::canvas(result.size)).isNull())
            return {};
        Picture &shadow = moved ? movedShadow : result;
        // The shadow's pixel for each level of blurred alpha, the colour premultiplied.
        std::array<QRgb, 256> shade {};
        for (int level = 0; level < 256; ++level) {
            const int a = int(std::lround(level * tintAlpha));
            shade[size_t(level)] = qPremultiply(qRgba(tint.red(), tint.green(), tint.blue(), a));
        }
        const int width = shadow.image.width();
        for (int y = 0; y < shadow.image.height(); ++y) {
            const uchar *from = shadowAlpha.constScanLine(y);
            auto *to = reinterpret_cast<QRgb *>(shadow.image.scanLine(y));
            for (int x = 0; x < width; ++x)
                to[x] = shade[from[x]];
        }
        if (moved)
            drawPicture(result, movedShadow, QRectF(offset, result.size));
    }
    drawPicture(result, layer, QRectF(QPointF(0, 0), result.size));
    return result;
}

} // namespace toolkit
