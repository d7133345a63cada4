// The controller's picture and colour members: what they add to the toolkit functions.
#include "AppDelegate.h"
#include "PictureSupport.h"

#include <QColor>
#include <QVariant>
#include <gtest/gtest.h>

using namespace picturetest;

// One direction divides by 255 and the other cuts after multiplying, so a quotient that came back
// a hair low would lose a level: 80 is 128, and 127.999 would print as 7F.
TEST(ColourMembers, hexTextsSurviveTheRoundTripThroughTheControllersColours)
{
    AppDelegate delegate;
    for (const char *text :
         {"FF8000", "808080", "7F7F7F", "0180FE", "FFFFFF", "000000", "123456"}) {
        const Color colour = delegate.convertHTMLtoRGBColor(QString::fromLatin1(text));
        EXPECT_EQ(colour.alpha, 1.0) << text;
        EXPECT_EQ(delegate.getHexStringForColor(colour), QString::fromLatin1(text)) << text;
    }
    // Every level of a channel and back.
    for (int level = 0; level < 256; ++level) {
        // The padding to two digits matters below 16: level 10 gives 0a three times, then 0A0A0A
        // in capitals.
        const QString text = QStringLiteral("%1%1%1").arg(level, 2, 16, QLatin1Char('0')).toUpper();
        EXPECT_EQ(delegate.getHexStringForColor(delegate.convertHTMLtoRGBColor(text)), text);
    }
    // A pixel outside the picture gives no colour.
    const Picture picture = quadrants();
    EXPECT_FALSE(delegate.getRGBAsFromImage_atX_atY(picture, 40, 0));
    EXPECT_EQ(delegate.getRGBAsFromImage_atX_atY(picture, 0, 0), (Color {1, 0, 0, 1}));
}

// The hexadecimal text cuts each component x 255 toward zero, at the component's own precision:
// every grey from 0 to 1 in steps of 1/4000.
TEST(ColourMembers, hexTextsCutTheComponentsTimes255)
{
    AppDelegate delegate;
    // 0.13725 x 255 is 34.99875, cut to 34, which is 22 in hexadecimal; rounding would give 23.
    EXPECT_EQ(delegate.getHexStringForColor({0.13725, 0.13725, 0.13725, 1}),
              QStringLiteral("222222"));
    EXPECT_EQ(delegate.getHexStringForColor({0.5, 0.5, 0.5, 1}), QStringLiteral("7F7F7F"));
    EXPECT_EQ(delegate.getHexStringForColor({1, 0, 0, 1}), QStringLiteral("FF0000"));
    // Mismatches are counted, so a systematic error gives one failure instead of thousands.
    int wrong = 0;
    for (int step = 0; step <= 4000; ++step) {
        const double grey = step / 4000.0;
        const QString digits
            = QStringLiteral("%1").arg(int(grey * 255.0), 2, 16, QLatin1Char('0')).toUpper();
        if (delegate.getHexStringForColor({grey, grey, grey, 1}) != digits.repeated(3))
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

// Colours from integers keep what the division gives, also outside 0..1, through every
// colour member.
TEST(ColourMembers, colourComponentsPassThroughAsComputed)
{
    AppDelegate delegate;
    const struct
    {
        // Red, green and blue are divided by 255 but alpha by 100, with no clamping: 510 gives 2,
        // -255 gives -1 and an alpha of 200 gives 2.
        qint64 red, green, blue, alpha;
        Color colour;
    } cases[] = {
        {255, 0, 0, 100, {1, 0, 0, 1}},     {255, 0, 0, 50, {1, 0, 0, 0.5}},
        {510, -255, 0, 200, {2, -1, 0, 2}}, {0, 0, 0, -100, {0, 0, 0, -1}},
        {0, 765, 0, 0, {0, 3, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.red);
        const Color made = delegate.makeColor(c.red, c.green, c.blue, c.alpha);
        EXPECT_EQ(made, c.colour);
        EXPECT_EQ(delegate.NSColorToCGColor(made), c.colour);
    }
    // Each quotient is formed in single precision and then widened.
    for (qint64 value = -300; value <= 600; value += 7) {
        // The halves and thirds are integer divisions that cut toward zero: -293 gives -146, 548
        // and -97, so alpha is -0.97. The comparison is exact, so a quotient formed in double
        // precision would fail.
        const Color made = delegate.makeColor(value, value / 2, 255 - value, value / 3);
        ASSERT_EQ(made,
                  (Color {double(float(value) / 255.0f), double(float(value / 2) / 255.0f),
                          double(float(255 - value) / 255.0f), double(float(value / 3) / 100.0f)}))
            << value;
    }
    EXPECT_EQ(delegate.getBasicColor(1), (Color {1, 1, 1, 1}));
    EXPECT_EQ(delegate.getBasicColor(2), (Color {1, 0, 0, 1}));
    EXPECT_EQ(delegate.getBasicColor(3), (Color {0, 0, 1, 1}));
    // Numbers on either side of 1 to 3 fall back to opaque black.
    for (const qint64 other : {0, 4, -1})
        EXPECT_EQ(delegate.getBasicColor(other), (Color {0, 0, 0, 1})) << other;
}

TEST(PictureMembers, namedOperationsKeepTheirSizesAndColours)
{
    AppDelegate delegate;
    // The corner pixel shows that the colour passed in fills the badge right to its edges.
    const Picture badge = delegate.stringImage0(QStringLiteral("7"), Qt::blue, QSizeF(50, 30));
    EXPECT_EQ(badge.size, QSizeF(50, 30));
    EXPECT_EQ(at(badge, 0, 0), kBlue);

    const Picture disc = delegate.fillCircle(40, Qt::red);
    EXPECT_EQ(disc.size, QSizeF(40, 40));
    EXPECT_EQ(at(disc, 20, 20), qRgb(255, 0, 0));
    // The corner lies about 28 from the centre of a disc of radius 20, so it must stay
    // transparent.
    EXPECT_EQ(qAlpha(at(disc, 0, 0)), 0);

    const Picture source = quadrants();
    EXPECT_EQ(delegate.roundCorners0(source, QSizeF(40, 40), 8, 8).image,
              delegate.roundCorners2(source, QSizeF(40, 40), 8, 8).image);
    // A null first argument must give a null picture, not a crash.
    EXPECT_TRUE(
        delegate
            .fontImage2(nullptr, QStringLiteral("x"), QStringLiteral("DejaVu Sans"), 12, Qt::white)
            .isNull());
    // Fractional sizes are cut to whole pixels; rounding would give 101 x 21.
    EXPECT_EQ(delegate.createGradientImage(QSizeF(100.5, 20.5), Qt::red, Qt::blue, 0).image.size(),
              QSize(100, 20));
}

TEST(PictureMembers, watermarkReadsItsFontSizeFromANumberOrAText)
{
    AppDelegate delegate;
    // Each call marks a fresh black rectangle, so the results differ only through the size passed.
    // The returned reference must be the caller's own picture, which shows that the mark is drawn
    // in place.
    const auto marked = [&](const QVariant &size) {
        Picture picture = delegate.fillRectangle(QSizeF(120, 60), Qt::black);
        const Picture &same
            = delegate.watermarkImage(picture, QStringLiteral("Ab"), 10, 10, Qt::white,
                                      QStringLiteral("DejaVu Sans"), size, 3);
        EXPECT_EQ(&same, &picture);
        return picture.image;
    };
    const QImage numeric = marked(QVariant(18.0));
    // Without this check the equalities below would also hold if no mark were drawn.
    EXPECT_NE(numeric, delegate.fillRectangle(QSizeF(120, 60), Qt::black).image);
    // The leading number of the text counts and the unit after it is ignored.
    EXPECT_EQ(marked(QVariant(QStringLiteral("18pt"))), numeric);
    EXPECT_EQ(marked(QVariant(18.0f)), numeric);
    // A different size must change the pixels, or a fixed default size would pass the checks
    // above.
    EXPECT_NE(marked(QVariant(30)), numeric);
}
