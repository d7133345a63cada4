#pragma once

#include "TestSupport.h"
#include "toolkit/Picture.h"

#include <QImage>
#include <gtest/gtest.h>

// The quadrant fixture and pixel access in the model's geometry (origin at the bottom left).
namespace picturetest {

inline const QRgb kRed = qRgb(255, 0, 0); // top-left quadrant
inline const QRgb kGreen = qRgb(0, 255, 0); // top-right
inline const QRgb kBlue = qRgb(0, 0, 255); // bottom-left
inline const QRgb kYellow = qRgb(255, 255, 0); // bottom-right
inline const QRgb kClear = qRgba(0, 0, 0, 0);

// 40 x 40 points and pixels.
inline Picture quadrants()
{
    const QImage image(testsupport::fixturePath(QStringLiteral("toolkit/quadrants.png")));
    EXPECT_FALSE(image.isNull()) << "fixture toolkit/quadrants.png missing";
    return Picture::fromImage(image);
}

// The pixel x from the left and y from the bottom, not premultiplied.
inline QRgb at(const Picture &picture, int x, int y)
{
    const QImage image = picture.image.convertToFormat(QImage::Format_ARGB32);
    return image.pixel(x, image.height() - 1 - y);
}

inline std::string rgba(QRgb c)
{
    return "(" + std::to_string(qRed(c)) + ", " + std::to_string(qGreen(c)) + ", "
        + std::to_string(qBlue(c)) + ", " + std::to_string(qAlpha(c)) + ")";
}

// Every pixel of the model rectangle [x0, x1) x [y0, y1) has the colour.
inline ::testing::AssertionResult regionIs(const Picture &picture, int x0, int y0, int x1, int y1,
                                           QRgb colour)
{
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const QRgb found = at(picture, x, y);
            const bool same = qAlpha(colour) == 0 ? qAlpha(found) == 0 : found == colour;
            if (!same)
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") is " << rgba(found) << ", expected "
                    << rgba(colour);
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace picturetest
