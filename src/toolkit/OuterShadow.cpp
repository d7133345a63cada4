#include "toolkit/OuterShadow.h"

#include "platform/Log.h"
#include "toolkit/PictureDrawing.h"

#include <algorithm>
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

// One pass along rows (stride 1) or columns (stride = width) of a float plane.
void convolve(const std::vector<float> &in, std::vector<float> &out, int length, int lines,
              int step, int lineStep, const std::vector<float> &kernel)
{
    const int half = int(kernel.size() / 2);
    for (int line = 0; line < lines; ++line) {
        const size_t base = size_t(line) * size_t(lineStep);
        for (int i = 0; i < length; ++i) {
            const int from = std::max(0, i - half);
            const int to = std::min(length - 1, i + half);
            float sum = 0;
            for (int j = from; j <= to; ++j)
                sum += in[base + size_t(j) * size_t(step)] * kernel[size_t(j - i + half)];
            out[base + size_t(i) * size_t(step)] = sum;
        }
    }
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
    const int w = alpha.width();
    const int h = alpha.height();
    std::vector<float> plane(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uchar *row = alpha.constScanLine(y);
        for (int x = 0; x < w; ++x)
            plane[size_t(y) * size_t(w) + size_t(x)] = row[x];
    }
    const std::vector<float> kernel = gaussianKernel(sigma);
    std::vector<float> pass(plane.size());
    convolve(plane, pass, w, h, 1, w, kernel);
    convolve(pass, plane, h, w, w, 1, kernel);

    QImage blurred(w, h, QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        uchar *row = blurred.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const float value = plane[size_t(y) * size_t(w) + size_t(x)];
            row[x] = uchar(std::lround(std::clamp(value, 0.0f, 255.0f)));
        }
    }
    return blurred;
}

Picture outerShadow(const Picture &picture, float radius, const QColor &color, QPointF offset)
{
    if (picture.isNull())
        return {};
    if (!std::isfinite(radius)) {
        platform::logMessage(QStringLiteral("Shadow radius is not a number"));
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
        const QImage shadowAlpha = gaussianBlurAlpha(alphaOf(layer.image), sigma);
        const QColor tint = color.toRgb();
        const double tintAlpha = std::clamp(double(tint.alphaF()), 0.0, 1.0);
        // The shadow is written straight into the canvas unless it moves.
        const bool moved = !offset.isNull();
        Picture movedShadow;
        if (moved && (movedShadow = Picture::canvas(result.size)).isNull())
            return {};
        Picture &shadow = moved ? movedShadow : result;
        for (int y = 0; y < shadow.image.height(); ++y) {
            const uchar *from = shadowAlpha.constScanLine(y);
            auto *to = reinterpret_cast<QRgb *>(shadow.image.scanLine(y));
            for (int x = 0; x < shadow.image.width(); ++x) {
                const int a = int(std::lround(from[x] * tintAlpha));
                to[x] = qPremultiply(qRgba(tint.red(), tint.green(), tint.blue(), a));
            }
        }
        if (moved)
            drawPicture(result, movedShadow, QRectF(offset, result.size));
    }
    drawPicture(result, layer, QRectF(QPointF(0, 0), result.size));
    return result;
}

} // namespace toolkit
