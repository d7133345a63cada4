/*
 * Makes each result as a new picture and leaves the inputs untouched. Most filters hand mapPixels
 * a rule that turns one pixel and its position into the output pixel; rules that need neighbours
 * or a blur read them from images captured beforehand. Stored pixels are treated as premultiplied,
 * so work on true colour or grey unpremultiplies first. Blurring takes a single 8-bit plane, so a
 * filter reduces its picture to such planes before calling gaussianBlurAlpha.
 */
#include "toolkit/ImageFilters.h"

#include "platform/Log.h"
#include "toolkit/OuterShadow.h"
#include "toolkit/PictureDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace toolkit {

namespace {

// A new picture like the input (same pixel and point size), uninitialised pixels.
Picture sameShape(const Picture &picture)
{
    // Whoever calls this must write every pixel before the picture is used, as mapPixels does.
    return blankPicture(picture.size, pixelsPerPoint(picture));
}

// A new picture like the input whose pixel at each column and row is made by the function from
// the input's; null for a null input or one that cannot be copied.
template<typename PixelRule>
Picture mapPixels(const Picture &picture, PixelRule rule)
{
    if (picture.isNull())
        return {};
    Picture result = sameShape(picture);
    if (result.isNull())
        return {};
    for (int y = 0; y < picture.image.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(picture.image.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(result.image.scanLine(y));
        // The rule gets the stored premultiplied value and must return one in the same form;
        // nothing is converted here.
        for (int x = 0; x < picture.image.width(); ++x)
            to[x] = rule(from[x], x, y);
    }
    return result;
}

// One premultiplied channel (shift 24 alpha, 16 red, 8 green, 0 blue) as an 8-bit plane.
QImage channelPlane(const QImage &image, int shift)
{
    QImage plane(image.size(), QImage::Format_Alpha8);
    for (int y = 0; y < image.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Rows are fetched one at a time because QImage pads each to a multiple of four bytes, so
        // the plane is not one continuous run.
        uchar *to = plane.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            to[x] = uchar((from[x] >> shift) & 0xFF);
    }
    return plane;
}

// The grey level of an unpremultiplied pixel, 0..1.
double greyOf(QRgb pixel)
{
    return qGray(pixel) / 255.0;
}

// Hue rotation of one unpremultiplied pixel in the HSV model; the hue moves by sixths.
QRgb turnHue(QRgb pixel, double sixths)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const double chroma = high - low;
    // A grey has no hue to turn, and the divisions below would be by zero.
    if (chroma == 0)
        return pixel;
    double hue;
    if (high == r)
        hue = (g - b) / chroma;
    else if (high == g)
        hue = (b - r) / chroma + 2;
    else
        hue = (r - g) / chroma + 4;
    // Red as the highest channel can give a hue down to -1, and fmod keeps the sign, so negatives
    // are lifted into the circle afterwards. Orange (255, 128, 0) has hue 0.502; turned by 2
    // sixths it is 2.502, rising is 128, and case 2 yields (0, 255, 128).
    hue = std::fmod(hue + sixths, 6.0);
    if (hue < 0)
        hue += 6;
    // Back from hue, chroma and the lowest channel.
    const double rising = chroma * (1 - std::abs(std::fmod(hue, 2.0) - 1));
    std::array<double, 3> rgb {};
    // The remainder catches a tiny negative hue that rounds to exactly 6 when 6 is added; it
    // belongs to case 0.
    switch (int(hue) % 6) {
    case 0:
        rgb = {chroma, rising, 0};
        break;
    case 1:
        rgb = {rising, chroma, 0};
        break;
    case 2:
        rgb = {0, chroma, rising};
        break;
    case 3:
        rgb = {0, rising, chroma};
        break;
    case 4:
        rgb = {rising, 0, chroma};
        break;
    default:
        rgb = {chroma, 0, rising};
        break;
    }
    // Adding the lowest channel back restores the original minimum and maximum, which keeps
    // saturation and value.
    const auto channel
        = [low](double value) { return std::clamp(int(std::lround(value + low)), 0, 255); };
    return qRgba(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), qAlpha(pixel));
}

} // namespace

Picture heightFieldFromMask(const Picture &mask, double radius)
{
    if (mask.isNull())
        return {};
    QImage coverage(mask.image.size(), QImage::Format_Alpha8);
    for (int y = 0; y < mask.image.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(mask.image.constScanLine(y));
        uchar *to = coverage.scanLine(y);
        for (int x = 0; x < mask.image.width(); ++x) {
            // Unpremultiplying makes alpha count once: white at alpha 128 gives 1.0 * 128 = 128,
            // where the stored grey would give about 64.
            const QRgb pixel = qUnpremultiply(from[x]);
            to[x] = uchar(std::lround(greyOf(pixel) * qAlpha(pixel)));
        }
    }
    const double sigma = std::isfinite(radius) && radius > 0 ? radius / 2 : 0;
    const QImage heights = gaussianBlurAlpha(coverage, sigma);
    // The mask serves only for its shape here; the heights come from the blurred plane. The grey
    // is opaque, so its premultiplied form is the same.
    return mapPixels(mask, [&heights](QRgb, int x, int y) {
        const uchar level = heights.constScanLine(y)[x];
        return qRgb(level, level, level);
    });
}

Picture shadedMaterial(const Picture &heightField, const Picture &shading, double scale)
{
    if (heightField.isNull() || shading.isNull())
        return {};
    const QImage &field = heightField.image;
    const int w = field.width();
    const int h = field.height();
    const double factor = std::isfinite(scale) ? scale : 0;
    // Coordinates beyond the border are clamped to it, so an edge pixel stands in for its own
    // missing neighbour and the slope there is half the one-sided difference.
    const auto height = [&](int x, int y) {
        return greyOf(
            qUnpremultiply(field.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1))));
    };
    const int sw = shading.image.width();
    const int sh = shading.image.height();
    return mapPixels(heightField, [&](QRgb, int x, int y) {
        // Slopes in the model's geometry: x to the right, y up (the row above is y - 1).
        const double slopeX = (height(x + 1, y) - height(x - 1, y)) / 2 * factor;
        const double slopeY = (height(x, y - 1) - height(x, y + 1)) / 2 * factor;
        // The normal is (-slopeX, -slopeY, 1) scaled to unit length; the 1 keeps the length from
        // ever being zero.
        const double length = std::sqrt(slopeX * slopeX + slopeY * slopeY + 1);
        const double nx = -slopeX / length;
        const double ny = -slopeY / length;
        // Maps -1..1 onto the shading's columns. With 101 columns a flat pixel reads column 50,
        // while slopeX 1 and slopeY 0 give nx -0.707 and column 15.
        const int column = std::clamp(int(std::lround((nx + 1) / 2 * (sw - 1))), 0, sw - 1);
        // The sign is turned round because image rows count downwards while the normal's y points
        // up.
        const int row = std::clamp(int(std::lround((1 - ny) / 2 * (sh - 1))), 0, sh - 1);
        return shading.image.pixel(column, row);
    });
}

Picture bloom(const Picture &picture, double radius)
{
    if (picture.isNull())
        return {};
    const double sigma = std::isfinite(radius) && radius > 0 ? radius / 2 : 0;
    std::array<QImage, 4> glow;
    const std::array<int, 4> shifts {24, 16, 8, 0};
    // The planes hold premultiplied channels, so transparent pixels add no colour to the glow.
    // Index 0 is alpha, which the rule below relies on.
    for (size_t i = 0; i < shifts.size(); ++i)
        glow[i] = gaussianBlurAlpha(channelPlane(picture.image, shifts[i]), sigma);
    return mapPixels(picture, [&](QRgb pixel, int x, int y) {
        std::array<int, 4> value {};
        for (size_t i = 0; i < shifts.size(); ++i) {
            const int own = int((pixel >> shifts[i]) & 0xFF);
            // A channel of 100 with a blurred level of 50 becomes 125; 200 with 180 would be 290
            // and stops at 255.
            value[i] = std::min(255, own + int(std::lround(glow[i].constScanLine(y)[x] / 2.0)));
        }
        // Premultiplied pixels keep every colour channel within alpha.
        const int a = value[0];
        return qRgba(std::min(value[1], a), std::min(value[2], a), std::min(value[3], a), a);
    });
}

Picture adjustHue(const Picture &picture, double angle)
{
    // A sixth of a turn is pi / 3 radians; an angle that is not finite counts as no turn.
    const double sixths = std::isfinite(angle) ? angle * 3 / std::numbers::pi : 0;
    return mapPixels(picture, [sixths](QRgb pixel, int, int) {
        // Without a turn the pixel skips the conversions, whose rounding could alter partly
        // transparent colours.
        return sixths == 0 ? pixel : qPremultiply(turnHue(qUnpremultiply(pixel), sixths));
    });
}

Picture checkerboard(double squareWidth, double width, double height, const QColor &first,
                     const QColor &second)
{
    if (!std::isfinite(squareWidth) || !(squareWidth > 0)) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("Checkerboard square width must be positive");
        return {};
    }
    Picture board = Picture::canvas(QSizeF(width, height));
    if (board.isNull())
        return {};
    // Converted once up front, since the loop stores these values straight into the scan lines.
    const QRgb colours[2] = {qPremultiply(first.rgba()), qPremultiply(second.rgba())};
    const int rows = board.image.height();
    for (int row = 0; row < rows; ++row) {
        // Squares are counted from the top edge down and from the left edge across, by the
        // centre of each pixel.
        const auto down = qint64(std::floor((row + 0.5) / squareWidth));
        auto *to = reinterpret_cast<QRgb *>(board.image.scanLine(row));
        for (int column = 0; column < board.image.width(); ++column) {
            const auto across = qint64(std::floor((column + 0.5) / squareWidth));
            // A step to the next square across or down changes the sum by one and so flips the
            // colour. With width 10, column 9 gives 0 and column 10 gives 1.
            to[column] = colours[(down + across) & 1];
        }
    }
    return board;
}

} // namespace toolkit
