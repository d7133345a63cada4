/*
 * Pins the conversions between Color, whose components are doubles with 1 as full strength, and
 * hex texts, picture pixels and integers. Nearly all comparisons are exact, so a change in
 * rounding or in the width of the arithmetic shows up as a failure. Each group stands alone and
 * shares no state with the others.
 */
#include "toolkit/ColorConversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace toolkit;

TEST(HexColour, colourToTextCutsEachComponentTowardZero)
{
    // Each component is multiplied by 255 and cut: 0.999 gives 254.745 and so FE, while 0.001
    // gives 0.255 and so 00. Alpha never reaches the text, as the row with 0.2 shows.
    const struct
    {
        Color color;
        const char *text;
    } cases[] = {{{1, 0, 0, 1}, "FF0000"},
                 {{0.5, 0.5, 0.5, 1}, "7F7F7F"}, // 127.5 cut to 127
                 {{0, 128 / 255.0, 1, 0.2}, "0080FF"},
                 {{0.999, 0.001, 0, 1}, "FE0000"},
                 // Out of range and NaN end inside 00..FF rather than in a longer text.
                 {{1.5, -0.5, std::numeric_limits<double>::quiet_NaN(), 1}, "FF0000"}};
    for (const auto &c : cases)
        EXPECT_EQ(hexStringForColor(c.color), QString::fromLatin1(c.text)) << c.text;
}

TEST(HexColour, textToColourReadsTheLeadingHexNumber)
{
    // Short texts are numbers, not prefixes: "80" is 0x000080 and fills only blue. A "#" is no hex
    // digit, so reading ends at once with 0, which is black.
    const Color orange {1, 128 / 255.0, 0, 1};
    const Color black {0, 0, 0, 1};
    const struct
    {
        QString text;
        Color expected;
    } cases[] = {{"FF8000", orange},
                 {"0xFF8000", orange},
                 {"0XFF8000", orange},
                 {"  ff8000", orange},
                 {"FF8000zz", orange},
                 {"#FF8000", black},
                 {"", black},
                 {QString(), black},
                 {"0x", black},
                 {"80", {0, 0, 128 / 255.0, 1}},
                 // Beyond 32 bits the value saturates, as the scanner does.
                 {"FFFFFFFFFFFF", {1, 1, 1, 1}}};
    for (const auto &c : cases)
        EXPECT_EQ(colorFromHexText(c.text), c.expected) << c.text.toStdString();
}

// Stricter than colorFromHexText, which also reads lower case, a prefix and trailing letters.
TEST(HexColour, validTextsAreSixUpperDigitsOrHashAndThree)
{
    const struct
    {
        const char *text;
        bool valid;
    } cases[] = {{"FF8000", true},   {"#F80", true},  {"0123AB", true},   {"ff8000", false},
                 {"#FF8000", false}, {"F80", false},  {"", false},        {"FF8000\n", false},
                 {"FF80001", false}, {"#f80", false}, {" FF8000", false}, {"GG0000", false}};
    for (const auto &c : cases)
        EXPECT_EQ(isHexColorText(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(PixelColour, readsColumnFromLeftRowFromTopUnpremultiplied)
{
    // Width and height differ so that swapped axes cannot pass unnoticed.
    QImage image(4, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // setPixel stores the value as it is in a premultiplied image, so the colour has to be
    // premultiplied first.
    image.setPixel(3, 0, qPremultiply(qRgba(255, 0, 0, 255)));
    image.setPixel(0, 2, qPremultiply(qRgba(0, 0, 255, 128)));
    const Picture picture = Picture::fromImage(image);

    // Fractions are cut: 3.9 and 0.2 mean column 3, row 0.
    const std::optional<Color> topRight = pixelColor(picture, 3.9, 0.2);
    ASSERT_TRUE(topRight);
    EXPECT_EQ(*topRight, (Color {1, 0, 0, 1}));
    const std::optional<Color> bottomLeft = pixelColor(picture, 0, 2);
    ASSERT_TRUE(bottomLeft);
    // Blue went through premultiplying by 128/255 and back in 8 bits, which can cost a step; alpha
    // is stored directly and gets the tight tolerance.
    EXPECT_NEAR(bottomLeft->blue, 1.0, 0.01);
    EXPECT_NEAR(bottomLeft->alpha, 128 / 255.0, 1e-9);

    // Columns end at 3 and rows at 2, so 4 and 3 are the first ones outside. NaN fails every
    // comparison, so a test written as "below 0 or beyond the width" would let it through.
    for (const QPointF outside : {QPointF(4, 0), QPointF(0, 3), QPointF(-1, 0),
                                  QPointF(std::numeric_limits<double>::quiet_NaN(), 0)})
        EXPECT_FALSE(pixelColor(picture, outside.x(), outside.y())) << outside.x();
    EXPECT_FALSE(pixelColor(Picture(), 0, 0));
}

TEST(ColourFromNumbers, integersAndBasicColours)
{
    EXPECT_EQ(colorFromIntegers(255, 0, 0, 100), (Color {1, 0, 0, 1}));
    EXPECT_EQ(colorFromIntegers(255, 0, 0, 50).alpha, 0.5);
    // Single-precision quotients, widened.
    EXPECT_EQ(colorFromIntegers(1, 0, 0, 100).red, double(1.0f / 255.0f));
    // Nothing is clamped: 510 / 255 is 2, and an alpha of 200 percent is 2.
    EXPECT_EQ(colorFromIntegers(510, -255, 0, 200), (Color {2, -1, 0, 2}));

    // Numbers outside the list fall back to black, the same answer as for 0.
    const struct
    {
        qint64 number;
        Color color;
    } cases[] = {{0, {0, 0, 0, 1}}, {1, {1, 1, 1, 1}}, {2, {1, 0, 0, 1}},
                 {3, {0, 0, 1, 1}}, {4, {0, 0, 0, 1}}, {-1, {0, 0, 0, 1}}};
    for (const auto &c : cases)
        EXPECT_EQ(basicColor(c.number), c.color) << c.number;
}
