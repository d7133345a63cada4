// The page badge: the number square, its text placement and the round cut.
#include <gtest/gtest.h>

#include <QPainter>

#include "shell/Bundle.h"
#include "shell/PageBadge.h"
#include "toolkit/Fonts.h"

namespace {

const QColor orange = QColor::fromRgbF(1.0f, 0.5f, 0.0f, 1.0f);
const QColor red = QColor::fromRgbF(1.0f, 0.0f, 0.0f, 1.0f);

std::optional<QFont> displayFont()
{
    return toolkit::fontFromFile(
        shell::bundleResourcePath(QStringLiteral("Univercity"), QStringLiteral("otf")),
        shell::pageBadgeFontHeight);
}

// Radii of 16 are half the side of the 32-point square, so the cut leaves a full disc.
Picture badge(const QString &text, const QColor &color)
{
    return shell::roundedPicture(shell::numberPicture(text, color, displayFont()), QSizeF(16, 16));
}

// The columns and rows that hold any pixel other than the fill colour.
struct Ink
{
    // The start values lie outside the small images measured here, so the first pixel found
    // replaces all four. If none is found, right stays at -1, which is what any() tests.
    int left = 1000, right = -1, top = 1000, bottom = -1;
    bool any() const { return right >= 0; }
    // The one added counts the last column in full: ink in columns 10 to 21 spans 10 to 22, so its
    // centre is 16.
    double centreX() const { return (left + right + 1) / 2.0; }
};

Ink inkOf(const QImage &image, const QColor &fill)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison is exact, so the smoothed edge pixels of a digit count as ink too.
            if (image.pixelColor(x, y).rgba() == fill.rgba())
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

TEST(PageBadge, TextOriginCentresByTheTextsOwnSizeAndLiftsOnePoint)
{
    struct Case
    {
        QSizeF text;
        QPointF origin;
    };
    // The origin is half the room left over on each axis, with 1 added to y. A text of 10 x 20 in
    // a square of 32 gives (32 - 10) / 2 = 11 and (32 - 20) / 2 + 1 = 7. A text larger than the
    // square gets a negative origin and is not clamped: 40 x 36 gives -4 and -2 + 1 = -1.
    const Case cases[] = {
        {{10, 20}, {11, 7}},
        {{21.5, 21}, {5.25, 6.5}},
        {{0, 0}, {16, 17}},
        {{40, 36}, {-4, -1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shell::badgeTextOrigin(32, c.text), c.origin) << c.text.width();
}

TEST(PageBadge, NumberSquareIsFilledWithTheColourAndHoldsWhiteText)
{
    ASSERT_TRUE(displayFont()) << "the display font is missing from the bundle";
    const Picture square = shell::numberPicture(QStringLiteral("7"), orange, displayFont());
    ASSERT_FALSE(square.isNull());
    EXPECT_EQ(square.size, QSizeF(32, 32));
    EXPECT_EQ(square.image.size(), QSize(32, 32));
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(square.image.pixelColor(corner).rgba(), orange.rgba());
    // One pure white pixel is enough, since smoothing mixes the text's edges with the fill. Both
    // loops stop at the first one.
    bool white = false;
    for (int y = 0; y < 32 && !white; ++y)
        for (int x = 0; x < 32 && !white; ++x)
            white = square.image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white);
}

TEST(PageBadge, TranslucentColourReplacesThePixels)
{
    // Painting with an alpha of 0 by blending would change nothing, so the centre comes out clear
    // only if nothing opaque is left beneath the fill.
    const QColor clear(255, 0, 0, 0);
    const Picture square = shell::numberPicture(QString(), clear, displayFont());
    EXPECT_EQ(square.image.pixelColor(16, 16).alpha(), 0);
}

TEST(PageBadge, NumbersAreCentredByTheirOwnWidth)
{
    for (const char *number : {"1", "7", "17", "20"}) {
        const Picture square = shell::numberPicture(QLatin1String(number), orange, displayFont());
        const Ink ink = inkOf(square.image, orange);
        ASSERT_TRUE(ink.any()) << number;
        // A digit's ink need not sit in the middle of the width the font gives it, hence the
        // tolerance of 1.5 pixels.
        EXPECT_NEAR(ink.centreX(), 16.0, 1.5) << number;
        // Set in the 18-point face: digits stand well over half the square.
        EXPECT_GE(ink.bottom - ink.top + 1, 11) << number;
        EXPECT_LE(ink.bottom - ink.top + 1, 16) << number;
    }
    // Two digits are wider than one, and both stay inside the square.
    const Ink one = inkOf(shell::numberPicture("7", orange, displayFont()).image, orange);
    const Ink two = inkOf(shell::numberPicture("17", orange, displayFont()).image, orange);
    EXPECT_GT(two.right - two.left, one.right - one.left);
    // Ink in column 0 or 31 could be the remains of a digit cut off at the edge, so both columns
    // must stay free.
    EXPECT_GT(two.left, 0);
    EXPECT_LT(two.right, 31);
}

TEST(PageBadge, WithoutTheFontTheNumberIsStillDrawnInWhite)
{
    // Passing no font stands for a display font that could not be loaded. The number must still
    // appear, centred within the same tolerance.
    const Picture square = shell::numberPicture(QStringLiteral("20"), red, std::nullopt);
    const Ink ink = inkOf(square.image, red);
    ASSERT_TRUE(ink.any());
    EXPECT_NEAR(ink.centreX(), 16.0, 1.5);
    // The 12-point face is smaller than the display face.
    EXPECT_LT(ink.bottom - ink.top + 1, 11);
}

TEST(PageBadge, EmptyTextGivesTheDiscOnly)
{
    const Picture disc = badge(QString(), orange);
    // Without text every pixel equals the fill, so no ink is found.
    EXPECT_FALSE(inkOf(shell::numberPicture(QString(), orange, displayFont()).image, orange).any());
    EXPECT_EQ(disc.image.pixelColor(16, 16).rgba(), orange.rgba());
}

TEST(PageBadge, CornersOutsideTheDiscAreTransparent)
{
    // The sample points below are chosen by pixel corners. The corner of pixel (2, 2) nearest to
    // the centre is (3, 3), about 18.4 away and so beyond the radius of 16. The farthest corner of
    // pixel (6, 6) is (6, 6) itself, about 14.1 away and so within it.
    const Picture round = badge(QStringLiteral("17"), orange);
    ASSERT_FALSE(round.isNull());
    EXPECT_EQ(round.size, QSizeF(32, 32));
    EXPECT_EQ(round.image.size(), QSize(32, 32));
    // Pixels wholly outside the circle of radius 16 about the centre.
    for (const QPoint p : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31), QPoint(2, 2),
                           QPoint(29, 29), QPoint(3, 1)})
        EXPECT_EQ(qAlpha(round.image.pixel(p)), 0) << p.x() << "," << p.y();
    // Inside: the fill, whole, just within the rim and at the ends of both axes.
    for (const QPoint p : {QPoint(16, 1), QPoint(1, 16), QPoint(30, 16), QPoint(16, 30),
                           QPoint(6, 6), QPoint(25, 25)})
        EXPECT_EQ(round.image.pixelColor(p).rgba(), orange.rgba()) << p.x() << "," << p.y();
    // The rim is smoothed rather than cut: some pixels are partly covered.
    bool partial = false;
    // The rim crosses row 4 near x = 5 and x = 27, so the pixels there are covered only in part.
    for (int x = 0; x < 32; ++x)
        partial = partial
            || (qAlpha(round.image.pixel(x, 4)) > 0 && qAlpha(round.image.pixel(x, 4)) < 255);
    EXPECT_TRUE(partial);
}

TEST(PageBadge, RedAndOrangeBadgesDifferOnlyInTheFill)
{
    const QImage a = badge(QStringLiteral("19"), orange).image;
    const QImage b = badge(QStringLiteral("19"), red).image;
    ASSERT_EQ(a.size(), b.size());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor pa = a.pixelColor(x, y), pb = b.pixelColor(x, y);
            // Equal alpha, fill and white at every pixel mean that both badges have the same
            // outline and the same digits. A digit placed differently for one colour would fail
            // here.
            EXPECT_EQ(pa.alpha(), pb.alpha()) << x << "," << y;
            EXPECT_EQ(pa.rgba() == orange.rgba(), pb.rgba() == red.rgba()) << x << "," << y;
            EXPECT_EQ(pa.rgba() == qRgb(255, 255, 255), pb.rgba() == qRgb(255, 255, 255))
                << x << "," << y;
            // Both keep full red; only green tells the fills apart.
            if (pa.alpha() == 255) {
                EXPECT_EQ(pa.red(), pb.red()) << x << "," << y;
            }
        }
    }
}

TEST(PageBadge, RadiiAreLimitedToHalfTheSides)
{
    const Picture square = shell::numberPicture(QString(), orange, std::nullopt);
    const QImage limited = shell::roundedPicture(square, QSizeF(16, 16)).image;
    // The limit holds for each axis by itself and starts just above 16, so both pairs must give
    // exactly the image that radii of 16 give.
    for (const QSizeF radii : {QSizeF(400, 400), QSizeF(16.0001, 99)}) {
        EXPECT_EQ(shell::roundedPicture(square, radii).image, limited) << radii.width();
    }
    // No radii keep the whole square; nonsense radii count as none.
    for (const QSizeF radii : {QSizeF(0, 0), QSizeF(-5, -5), QSizeF(qQNaN(), qQNaN())}) {
        // Every ordered comparison with NaN is false, so a test for radii of zero or less would
        // let it through. It has to end in the uncut square all the same.
        const QImage whole = shell::roundedPicture(square, radii).image;
        EXPECT_EQ(whole.pixelColor(0, 0).rgba(), orange.rgba()) << radii.width();
        EXPECT_EQ(whole.pixelColor(31, 31).rgba(), orange.rgba()) << radii.width();
    }
    EXPECT_TRUE(shell::roundedPicture(Picture(), QSizeF(16, 16)).isNull());
}

TEST(PageBadge, RoundCutKeepsAFractionalPointSize)
{
    Picture wide = Picture::canvas(QSizeF(64.6, 32.3));
    ASSERT_FALSE(wide.isNull());
    wide.image.fill(orange);
    const Picture round = shell::roundedPicture(wide, QSizeF(8, 8));
    // The image has only whole pixels, 64 x 32, so the point size must be carried over from the
    // source. Worked out from the pixels it would lose its fractions.
    EXPECT_EQ(round.size, QSizeF(64.6, 32.3));
    EXPECT_EQ(round.image.size(), QSize(64, 32));
    EXPECT_EQ(qAlpha(round.image.pixel(0, 0)), 0);
    EXPECT_EQ(round.image.pixelColor(32, 16).rgba(), orange.rgba());
}

} // namespace
