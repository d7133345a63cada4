// The controller's picture and colour members: what they add to the toolkit functions.
#include "../../unit/toolkit/PictureSupport.h"
#include "AppDelegate.h"

#include <QColor>
#include <QVariant>
#include <gtest/gtest.h>

using namespace picturetest;

// QColor holds a component in 16 bits, and 65535 is 255 x 257, so each 8-bit level has an exact
// 16-bit value: 128 becomes 32896. The text must get back that level, not the one below.
TEST(ColourMembers, hexTextsSurviveTheRoundTripThroughTheControllersColours)
{
    AppDelegate delegate;
    for (const char *text :
         {"FF8000", "808080", "7F7F7F", "0180FE", "FFFFFF", "000000", "123456"}) {
        const QColor colour = delegate.convertHTMLtoRGBColor(QString::fromLatin1(text));
        EXPECT_EQ(colour.alphaF(), 1.0f) << text;
        EXPECT_EQ(delegate.getHexStringForColor(colour), QString::fromLatin1(text)) << text;
    }
    // Every level of a channel, through the 16-bit colour and back.
    for (int level = 0; level < 256; ++level) {
        const QString text = QStringLiteral("%1%1%1").arg(level, 2, 16, QLatin1Char('0')).toUpper();
        EXPECT_EQ(delegate.getHexStringForColor(delegate.convertHTMLtoRGBColor(text)), text);
    }
    // Half of 255 is 127.5, which is cut to 7F and not rounded to 80.
    EXPECT_EQ(delegate.getHexStringForColor(QColor::fromRgbF(0.5f, 0.5f, 0.5f)),
              QStringLiteral("7F7F7F"));
    // Alpha is given in hundredths, the other components in 255ths: 50 means half opaque.
    EXPECT_EQ(delegate.makeColor(255, 0, 0, 50), QColor::fromRgbF(1, 0, 0, 0.5f));
    EXPECT_EQ(delegate.getBasicColor(3), QColor::fromRgbF(0, 0, 1, 1));
    // A pixel outside the picture gives no colour.
    const Picture picture = quadrants();
    // Failure shows as an invalid QColor, so a caller has to test isValid before reading
    // components.
    EXPECT_FALSE(delegate.getRGBAsFromImage_atX_atY(picture, 40, 0).isValid());
    // rgb() reports the colour as opaque, so this comparison does not cover the pixel's alpha.
    EXPECT_EQ(delegate.getRGBAsFromImage_atX_atY(picture, 0, 0).rgb(), kRed);
}

TEST(PictureMembers, namedOperationsKeepTheirSizesAndColours)
{
    AppDelegate delegate;
    const Picture badge = delegate.stringImage0(QStringLiteral("7"), Qt::blue, QSizeF(50, 30));
    EXPECT_EQ(badge.size, QSizeF(50, 30));
    EXPECT_EQ(at(badge, 0, 0), kBlue);

    const Picture disc = delegate.fillCircle(40, Qt::red);
    EXPECT_EQ(disc.size, QSizeF(40, 40));
    EXPECT_EQ(at(disc, 20, 20), qRgb(255, 0, 0));
    // The corner is outside the circle and must keep zero alpha.
    EXPECT_EQ(qAlpha(at(disc, 0, 0)), 0);

    const Picture source = quadrants();
    EXPECT_EQ(delegate.roundCorners0(source, QSizeF(40, 40), 8, 8).image,
              delegate.roundCorners2(source, QSizeF(40, 40), 8, 8).image);
    // With a null first argument the result is a null picture.
    EXPECT_TRUE(
        delegate
            .fontImage2(nullptr, QStringLiteral("x"), QStringLiteral("DejaVu Sans"), 12, Qt::white)
            .isNull());
    // Both sides lose their half point: the size is cut, not rounded.
    EXPECT_EQ(delegate.createGradientImage(QSizeF(100.5, 20.5), Qt::red, Qt::blue, 0).image.size(),
              QSize(100, 20));
}

TEST(PictureMembers, watermarkReadsItsFontSizeFromANumberOrAText)
{
    AppDelegate delegate;
    // A fresh black picture for each call leaves the font size as the only difference between
    // results. The address check shows that the caller's picture is marked in place.
    const auto marked = [&](const QVariant &size) {
        Picture picture = delegate.fillRectangle(QSizeF(120, 60), Qt::black);
        const Picture &same
            = delegate.watermarkImage(picture, QStringLiteral("Ab"), 10, 10, Qt::white,
                                      QStringLiteral("DejaVu Sans"), size, 3);
        EXPECT_EQ(&same, &picture);
        return picture.image;
    };
    const QImage numeric = marked(QVariant(18.0));
    // Proves that a mark was drawn, without which the equalities below would mean nothing.
    EXPECT_NE(numeric, delegate.fillRectangle(QSizeF(120, 60), Qt::black).image);
    // Text with a unit must give the same pixels as the plain number 18.
    EXPECT_EQ(marked(QVariant(QStringLiteral("18pt"))), numeric);
    EXPECT_EQ(marked(QVariant(18.0f)), numeric);
    EXPECT_NE(marked(QVariant(30)), numeric);
}
