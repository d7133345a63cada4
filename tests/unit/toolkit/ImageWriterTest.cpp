/*
 * Writes pictures in six file formats and checks what comes back from disk. A typical test builds
 * a picture, passes it to writeImageFile with a format code and a factor, then reads the file with
 * a decoder or as raw bytes. The kFormats table ties each code to its decoder and to the loss it
 * is allowed, so one loop can hold all the formats to their own rules. Test pictures come from
 * fixed random seeds or a stored desktop image, which keeps sizes and bytes comparable between
 * writes. Files live in a temporary folder that belongs to one test.
 */
#include "toolkit/ImageWriter.h"
#include "Decoders.h"
#include "PictureSupport.h"
#include "toolkit/PictureOps.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <thread>
#include <unistd.h>

using namespace toolkit;
using namespace picturetest;

namespace {

// How much transparency survives a round trip: None makes every pixel opaque, Binary leaves a
// pixel either clear or opaque, Full keeps the steps between.
enum class Alpha { None, Binary, Full };

// The expectations for one format. The code is what writeImageFile takes; the name only labels
// failures.
struct FormatCase
{
    qint64 code;
    const char *name;
    QImage (*decode)(const QString &path);
    int tolerance; // per colour sample, at factor 1
    Alpha alpha;
};

// The codes must stay within 1 to 6, because the tests dereference formatForCode(code) without
// checking it. Only JPEG needs a tolerance here: at factor 1 the other five give the sampled
// colours back exactly.
const FormatCase kFormats[] = {
    {1, "BMP", decoders::withQt, 0, Alpha::None},
    {2, "GIF", decoders::withGiflib, 0, Alpha::Binary},
    {3, "JPEG", decoders::withQt, 12, Alpha::None},
    {4, "JPEG 2000", decoders::withOpenJpeg, 0, Alpha::Full},
    {5, "PNG", decoders::withQt, 0, Alpha::Full},
    {6, "TIFF", decoders::withLibtiff, 0, Alpha::Full},
};

// A file that can't be opened gives the same empty array as an empty file. The replacement test
// relies on this: a moment with no readable file at the path counts as a bad read there.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares the three colour channels and leaves alpha out, so callers check alpha on its own. The
// tolerance applies to each channel separately: with 12, a red of 243 still matches 255.
bool near(QRgb found, QRgb expected, int tolerance)
{
    return std::abs(qRed(found) - qRed(expected)) <= tolerance
        && std::abs(qGreen(found) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(found) - qBlue(expected)) <= tolerance;
}

// A desktop-like picture: a gradient, flat windows with title bars, lines of text and a
// photo-like noisy patch, so that lossy encoders have detail to give up.
Picture screenshotLike(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(200, 120, 60));
    painter.fillRect(image.rect(), gradient);
    // The fixed seed gives the same windows and noise on every run, so file sizes can be compared
    // between factors.
    QRandomGenerator random(7);
    for (int i = 0; i < 6; ++i) {
        const QRect window(random.bounded(size.width() / 2), random.bounded(size.height() / 2),
                           size.width() / 3, size.height() / 3);
        painter.fillRect(window, QColor(240, 240, 240));
        // Moving the bottom edge up by the height less 12 leaves a bar 12 rows high, whatever the
        // window's height.
        painter.fillRect(window.adjusted(0, 0, 0, -window.height() + 12), QColor(60, 60, 70));
        painter.setPen(Qt::black);
        // Baselines start below the title bar and stop 4 rows short of the window's end. A picture
        // 240 high has windows of 80 and lines at 20, 30 and so on to 70; one 40 high has windows
        // of 13 and gets no text.
        for (int line = 20; line < window.height() - 4; line += 10)
            painter.drawText(window.x() + 4, window.y() + line, QStringLiteral("Lorem ipsum 123"));
    }
    // Painting must end before pixels are set directly and the image is handed on to the picture.
    painter.end();
    // The noise fills the bottom third of the rows over the left third of the columns: for 320 x
    // 240, rows 160 to 239 and columns 0 to 105.
    for (int y = size.height() * 2 / 3; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 3; ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), 90));
    }
    return Picture::fromImage(image);
}

// Left half transparent; the right half half-opaque red above opaque blue.
Picture alphaPicture()
{
    // Overlay positions count upwards from the bottom-left corner, while image rows count from the
    // top. The red square at {20, 20} therefore lands in rows 0 to 19 and the blue one at {20, 0}
    // in rows 20 to 39.
    Picture picture = Picture::canvas({40, 40});
    picture
        = overlayPicture(picture, solidCanvas({20, 20}, QColor::fromRgbF(1, 0, 0, 0.5)), {20, 20});
    return overlayPicture(picture, solidCanvas({20, 20}, Qt::blue), {20, 0});
}

// GoogleTest builds a new fixture for each test, so no test sees another's files, and
// QTemporaryDir removes the folder when the fixture is destroyed.
class ImageWriterTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ImageWriterTest, everyFormatDecodesWithAnIndependentDecoder)
{
    for (const FormatCase &f : kFormats) {
        SCOPED_TRACE(f.name);
        const QString file
            = path(QStringLiteral("quadrants.") + extensionForFormat(*formatForCode(f.code)));
        ASSERT_TRUE(writeImageFile(quadrants(), file, f.code, 1.0));
        const QImage decoded = f.decode(file);
        // This has to stop the format's checks on failure, since the pixel positions below assume
        // a 40 x 40 image.
        ASSERT_EQ(decoded.size(), QSize(40, 40));
        // Quadrant middles, as seen on screen (Qt rows: top first).
        EXPECT_TRUE(near(decoded.pixel(10, 10), kRed, f.tolerance)) << rgba(decoded.pixel(10, 10));
        EXPECT_TRUE(near(decoded.pixel(30, 10), kGreen, f.tolerance));
        EXPECT_TRUE(near(decoded.pixel(10, 30), kBlue, f.tolerance));
        EXPECT_TRUE(near(decoded.pixel(30, 30), kYellow, f.tolerance));
        EXPECT_EQ(qAlpha(decoded.pixel(10, 10)), 255);
    }
}

TEST_F(ImageWriterTest, alphaIsKeptWhereTheFormatKeepsIt)
{
    for (const FormatCase &f : kFormats) {
        SCOPED_TRACE(f.name);
        const QString file
            = path(QStringLiteral("alpha.") + extensionForFormat(*formatForCode(f.code)));
        ASSERT_TRUE(writeImageFile(alphaPicture(), file, f.code, 1.0));
        const QImage decoded = f.decode(file);
        ASSERT_EQ(decoded.size(), QSize(40, 40));
        // One point from each area of alphaPicture: the transparent left half, the red upper right
        // and the blue lower right.
        const QRgb clear = decoded.pixel(5, 20);
        const QRgb half = decoded.pixel(30, 10);
        const QRgb opaque = decoded.pixel(30, 30);
        EXPECT_TRUE(near(opaque, kBlue, f.tolerance)) << rgba(opaque);
        EXPECT_EQ(qAlpha(opaque), 255);
        switch (f.alpha) {
        case Alpha::None:
            // Only opacity is checked for these formats; which colour the clear and half-opaque
            // areas turn into is left open.
            EXPECT_EQ(qAlpha(clear), 255);
            EXPECT_EQ(qAlpha(half), 255);
            break;
        case Alpha::Binary:
            EXPECT_EQ(qAlpha(clear), 0);
            EXPECT_EQ(qAlpha(half), 255);
            // An alpha of about 128 becomes fully opaque, and the colour must be the full red of
            // 255. The premultiplied value, about 128, would fail here.
            EXPECT_TRUE(near(half, kRed, 0)) << rgba(half);
            break;
        case Alpha::Full:
            EXPECT_EQ(qAlpha(clear), 0);
            // Half of 255 is 127.5, so either neighbouring value is accepted. The colour tolerance
            // of 2 below allows for rounding when premultiplied red is divided by its alpha again.
            EXPECT_NEAR(qAlpha(half), 128, 1);
            EXPECT_TRUE(near(half, kRed, 2)) << rgba(half);
            break;
        }
    }
}

// What each format can state of the picture's resolution: BMP its pixels per metre, JPEG whole
// dots per inch of 16 bits in its JFIF header, JPEG 2000 a capture resolution per metre, PNG its
// pixels per metre, TIFF its resolution tags. GIF has no such field (its header knows only the
// pixels' aspect ratio): it states none.
TEST_F(ImageWriterTest, everyFormatStatesThePicturesDensityWhereItCan)
{
    ASSERT_FALSE(decoders::pythonWithPil().isEmpty()) << "python3 with PIL is needed";
    const struct
    {
        const char *name;
        QSize dotsPerMetre;
        Picture picture;
    } cases[] = {
        {"300 dpi, opaque", {11811, 11811}, screenshotLike({64, 40})},
        {"300 x 150 dpi, opaque", {11811, 5906}, screenshotLike({64, 40})},
        {"72 dpi, clear pixels", {2835, 2835}, alphaPicture()},
        {"300 dpi, clear pixels", {11811, 11811}, alphaPicture()},
        {"beyond 16 bits of dots per inch", {2600000, 2600000}, screenshotLike({64, 40})},
    };
    for (const auto &c : cases) {
        Picture picture = c.picture;
        // The density is set on a copy of the case's picture, in dots per metre. Both axes are set
        // separately so that a writer mixing them up fails the 300 x 150 case.
        picture.image.setDotsPerMeterX(c.dotsPerMetre.width());
        picture.image.setDotsPerMeterY(c.dotsPerMetre.height());
        for (const FormatCase &f : kFormats) {
            SCOPED_TRACE(std::string(c.name) + ", " + f.name);
            const QString file
                = path(QStringLiteral("density.") + extensionForFormat(*formatForCode(f.code)));
            ASSERT_TRUE(writeImageFile(picture, file, f.code, 0.85));
            const std::optional<QSizeF> found = decoders::densityWithPil(file);
            // The message dereferences found, which is valid because it is evaluated only when the
            // expectation fails, and then found holds a value.
            if (f.code == 2) {
                EXPECT_FALSE(found) << found->width() << " x " << found->height();
                continue;
            }
            // Continuing rather than asserting lets the remaining formats and densities still be
            // checked after one has no density.
            if (!found) {
                ADD_FAILURE() << "no density read";
                continue;
            }
            // An inch is 0.0254 metres, so 11811 dots per metre is 299.9994 per inch and 5906 is
            // 150.0124.
            QSizeF expected = QSizeF(c.dotsPerMetre) * 0.0254;
            // For JPEG 299.9994 is expected as 300, and 2600000 dots per metre, which is 66040 per
            // inch, as the limit of 65535.
            if (f.code == 3) // whole dots per inch, at most 65535
                expected = QSizeF(std::min(65535.0, std::round(expected.width())),
                                  std::min(65535.0, std::round(expected.height())));
            EXPECT_NEAR(found->width(), expected.width(), 0.5);
            EXPECT_NEAR(found->height(), expected.height(), 0.5);
        }
    }
}

TEST_F(ImageWriterTest, jpegQualityIsTheFactorTimesAHundredRounded)
{
    const struct
    {
        double factor;
        // The product is rounded and then held within 0 to 100: 0.555 gives 55.5 and so 56, 1.5
        // stops at 100 and -1 at 0.
        int quality;
    } cases[] = {{1.0, 100}, {0.95, 95}, {0.05, 5}, {0.555, 56}, {0.0, 0}, {1.5, 100}, {-1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(jpegQuality(c.factor), c.quality) << c.factor;
}

TEST_F(ImageWriterTest, lossyFilesShrinkAsTheFactorFalls)
{
    const Picture picture = screenshotLike({320, 240});
    for (const qint64 code : {3, 4}) {
        SCOPED_TRACE(code);
        // Starting at the largest value lets the first file pass the comparison; from then on each
        // must be strictly smaller than the one before.
        qint64 previous = std::numeric_limits<qint64>::max();
        QByteArray best;
        for (const double factor : {1.0, 0.9, 0.5, 0.2, 0.05}) {
            // The name has no extension, as in shrink3-0.9: the format comes from the code alone.
            const QString file = path(QStringLiteral("shrink%1-%2").arg(code).arg(factor));
            ASSERT_TRUE(writeImageFile(picture, file, code, factor));
            const QByteArray data = readAll(file);
            EXPECT_LT(data.size(), previous) << "factor " << factor;
            previous = data.size();
            if (factor == 1.0)
                best = data;
            else
                EXPECT_NE(data, best);
        }
    }
    // A flat picture needs less than any budget: a lower factor never makes a file larger.
    qint64 lossless = 0;
    // Factor 1.0 has to come first, because its size is the bound for the others. Equal sizes pass
    // here, unlike for the detailed picture above.
    for (const double factor : {1.0, 0.95, 0.5, 0.05}) {
        ASSERT_TRUE(writeImageFile(quadrants(), path("flat.jp2"), 4, factor));
        const qint64 size = readAll(path("flat.jp2")).size();
        if (factor == 1.0)
            lossless = size;
        EXPECT_LE(size, lossless) << "factor " << factor;
    }

    // Lossless at factor 1: every pixel comes back.
    ASSERT_TRUE(writeImageFile(picture, path("lossless.jp2"), 4, 1.0));
    // The picture is opaque, so converting it from premultiplied to straight alpha changes no
    // colour and the comparison can be exact.
    EXPECT_TRUE(decoders::withOpenJpeg(path("lossless.jp2"))
                == picture.image.convertToFormat(QImage::Format_ARGB32));
}

// The files are compared byte for byte, so this also requires that encoding the same picture twice
// gives identical output in these four formats.
TEST_F(ImageWriterTest, theFactorCountsOnlyForTheJpegFormats)
{
    const Picture picture = screenshotLike({160, 120});
    for (const qint64 code : {1, 2, 5, 6}) {
        ASSERT_TRUE(writeImageFile(picture, path("best"), code, 1.0));
        ASSERT_TRUE(writeImageFile(picture, path("worst"), code, 0.05));
        EXPECT_EQ(readAll(path("best")), readAll(path("worst"))) << "code " << code;
    }
}

TEST_F(ImageWriterTest, codesOutsideOneToSixWriteNothing)
{
    // 0 and 7 are the values just outside the range on either side.
    for (const qint64 code : {0, 7, -1, 100}) {
        const QString file = path(QStringLiteral("code%1").arg(code));
        EXPECT_FALSE(writeImageFile(quadrants(), file, code, 1.0)) << code;
        EXPECT_FALSE(QFile::exists(file)) << code;
    }
    EXPECT_FALSE(formatForCode(0));
    EXPECT_EQ(formatForCode(6), ImageFormat::Tiff);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST_F(ImageWriterTest, failedWritesAreReportedAndLeaveTheOldFile)
{
    const QString old = path("old.png");
    ASSERT_TRUE(writeImageFile(quadrants(), old, 5, 1.0));
    const QByteArray before = readAll(old);

    QDir().mkpath(path("readonly"));
    QFile::setPermissions(path("readonly"), QFile::ReadOwner | QFile::ExeOwner);
    // Asks the system whether the folder really refuses writes, since permission bits do not stop
    // root. Without this the read-only case would fail when the tests run as root.
    const bool canBlockWrites = access(QFile::encodeName(path("readonly")).constData(), W_OK) != 0;

    struct Case
    {
        const char *name;
        QString target;
        Picture picture;
        qint64 code;
    };
    // Three cases aim at the existing old.png and must leave it as it was. The /proc path refuses
    // new files even to root, so a refused folder is covered when the read-only case is left out.
    // A width of 70000 doesn't fit GIF's 16-bit size field, which ends at 65535.
    std::vector<Case> cases = {
        {"missing folder", path("missing/shot.png"), quadrants(), 5},
        {"a folder at the path", m_dir.path(), quadrants(), 5},
        {"a folder nobody may create files in", "/proc/shot.png", quadrants(), 5},
        {"no picture", old, Picture(), 5},
        {"code outside the table", old, quadrants(), 7},
        {"too large for GIF", old,
         Picture {QImage(70000, 1, QImage::Format_ARGB32_Premultiplied), {70000, 1}}, 2},
    };
    if (canBlockWrites) // root writes anywhere: the permission case needs an ordinary user
        cases.push_back({"read-only folder", path("readonly/shot.png"), quadrants(), 5});
    for (const Case &c : cases) {
        ::testing::internal::CaptureStderr();
        // A failure has to show twice: in the return value and as some message on standard error.
        // The old file is read again after every case, including those aimed elsewhere.
        EXPECT_FALSE(writeImageFile(c.picture, c.target, c.code, 1.0)) << c.name;
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << c.name;
        EXPECT_EQ(readAll(old), before) << c.name;
    }
    // A failed write must not create the missing folder, nor leave anything in the read-only one.
    EXPECT_FALSE(QFile::exists(path("missing")));
    EXPECT_TRUE(QDir(path("readonly")).isEmpty());
    // Gives the owner write permission back before the fixture removes its folder.
    QFile::setPermissions(path("readonly"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A reader that opens the file while it is being replaced finds the old file or the new one,
// whole, never a mixture or a part.
TEST_F(ImageWriterTest, aReplacedFileIsNeverSeenHalfWritten)
{
    const QString target = path("shot.png");
    const Picture pictures[] = {screenshotLike({400, 300}), solidCanvas({300, 200}, Qt::red)};
    QByteArray expected[2];
    // Both pictures are written once in advance to learn their exact bytes, which also means the
    // file exists before the reader starts. This works because encoding the same picture again
    // gives the same bytes.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(writeImageFile(pictures[i], target, 5, 1.0));
        expected[i] = readAll(target);
    }
    // Both threads use these, so they are atomic; the reader runs until done is set.
    std::atomic<bool> done {false};
    std::atomic<int> reads {0}, torn {0};
    std::thread reader([&] {
        while (!done) {
            const QByteArray seen = readAll(target);
            // Anything but one of the two whole files counts as torn, including the empty array
            // from a failed open, so a gap between removing the old file and placing the new one
            // is caught too.
            if (seen != expected[0] && seen != expected[1])
                ++torn;
            ++reads;
        }
    });
    for (int i = 0; i < 60; ++i)
        writeImageFile(pictures[i % 2], target, 5, 1.0);
    // The flag must be set before joining, or the reader would never end. After the join the
    // counters are final.
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    // Without a single read, a torn count of 0 would prove nothing.
    EXPECT_GT(reads, 0);
    // Hidden files are listed as well, so a leftover with a leading dot would be counted beside
    // shot.png.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file is left behind";
}

namespace {

// Noise with alpha in every row, so each of the five PNG row filters wins somewhere, over a
// gradient; tall enough that the rows go to the encoder in several bands.
QImage everyPixelDiffers(QSize size, bool withAlpha)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Noise goes into a third of the cells, each 7 wide and 5 high: columns 0 to 6 of the
            // top rows have it, columns 7 to 20 do not, and column 21 starts the next noisy cell.
            const int noise = (x / 7 + y / 5) % 3 == 0 ? random.bounded(256) : 0;
            // Each channel wraps at 256 and follows its own pattern. With alpha on, pixel (3, 3)
            // has an alpha of 18, and along column 0 it climbs by one a row.
            row[x] = qRgba((x + noise) & 255, (y * 3) & 255, (x ^ y) & 255,
                           withAlpha ? (x * 5 + y) & 255 : 255);
        }
    }
    return image;
}

// The first pixel where the two pictures differ, compared premultiplied as pictures hold them.
::testing::AssertionResult samePixels(const QImage &found, const QImage &expected)
{
    if (found.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << found.width() << " x " << found.height();
    // In premultiplied form all fully clear pixels are equal, whatever colour a decoder puts
    // beneath them, while opaque pixels keep their exact values.
    const QImage a = found.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") is " << rgba(a.pixel(x, y))
                    << ", expected " << rgba(b.pixel(x, y));
    return ::testing::AssertionSuccess();
}

// The sampling factors (h << 4 | v) of each component in the JPEG's baseline frame header.
std::vector<int> jpegSampling(const QByteArray &jpeg)
{
    // Looks for the baseline marker, so a progressive file, whose frame header has another marker,
    // gives an empty list. The component count lies 9 bytes after the marker's start, behind the
    // length, precision, height and width.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0 || sof + 10 > jpeg.size())
        return {};
    const int components = uchar(jpeg[sof + 9]);
    std::vector<int> factors;
    // Each component takes three bytes: its id, its sampling factors and its quantisation table.
    // The factors of component i are therefore at offset 11 + 3i, and the bound keeps that index
    // inside the data.
    for (int i = 0; i < components && sof + 12 + 3 * i <= jpeg.size(); ++i)
        factors.push_back(uchar(jpeg[sof + 11 + 3 * i]));
    return factors;
}

// Peak signal-to-noise ratio in decibels over the three colour channels; higher means closer. If
// every sample is off by 1, the mean square is 1 and the result about 48.1. The loops follow the
// first image's size, so callers must make sure the sizes match.
double psnr(const QImage &found, const QImage &expected)
{
    const QImage a = found.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += d * d;
        }
    const double mean = squares / (3.0 * a.width() * a.height());
    // Identical pictures would divide by zero, so they get 99, which is above every floor used
    // here.
    return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

// The bench's desktop: wallpaper, an editor and the main window, 1920 x 1080.
QImage benchDesktop()
{
    // A file that can't be loaded gives a null image, so callers check the result before using it.
    return QImage(QStringLiteral(POINTERSHOT_SOURCE_DIR "/bench/fixtures/desktop-1920x1080.png"));
}

} // namespace

TEST_F(ImageWriterTest, losslessFormatsGiveBackEveryPixel)
{
    const QImage opaque = everyPixelDiffers({613, 457}, false);
    const QImage alpha = everyPixelDiffers({613, 457}, true);
    // Premultiplied input as the compositor gives it: opaque pixels must not be touched.
    const QImage desktop = benchDesktop().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(desktop.isNull());
    // The crops cover the narrow shapes: a single translucent pixel, a column one pixel wide and a
    // row one pixel high.
    const struct
    {
        const char *name;
        qint64 code;
        QImage picture;
        QImage (*decode)(const QString &);
    } cases[] = {
        {"PNG, opaque", 5, opaque, decoders::withQt},
        {"PNG, alpha", 5, alpha, decoders::withQt},
        {"PNG, desktop", 5, desktop, decoders::withQt},
        {"PNG, one pixel", 5, alpha.copy(3, 3, 1, 1), decoders::withQt},
        {"PNG, one column", 5, alpha.copy(5, 0, 1, 457), decoders::withQt},
        {"PNG, one row", 5, opaque.copy(0, 9, 613, 1), decoders::withQt},
        {"BMP", 1, opaque, decoders::withQt},
        {"TIFF", 6, alpha, decoders::withLibtiff},
        {"JPEG 2000 at factor 1", 4, alpha.copy(0, 0, 200, 150), decoders::withOpenJpeg},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("lossless"));
        const Picture picture = Picture::fromImage(c.picture);
        ASSERT_TRUE(writeImageFile(picture, file, c.code, 1.0));
        // The comparison is with the picture's own image rather than the case's, so only writing
        // and reading are measured, not the step into a Picture.
        EXPECT_TRUE(samePixels(c.decode(file), picture.image));
    }
}

TEST_F(ImageWriterTest, pngFilesStayAsSmallAsZlibsDefault)
{
    // The reference: libpng through Qt at zlib's default level, the writer of earlier versions.
    const QImage desktop = benchDesktop().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(desktop.isNull());
    QByteArray reference;
    QBuffer buffer(&reference);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QImageWriter(&buffer, "png").write(desktop));
    const QByteArray ours = encodeImage(desktop, ImageFormat::Png, 1.0);
    // The size may exceed the reference by 5 % at most: 1,050,000 bytes against 1,000,000.
    EXPECT_LE(double(ours.size()), 1.05 * double(reference.size()));
    EXPECT_EQ(ours, encodeImage(desktop, ImageFormat::Png, 1.0)) << "the same file every time";
}

// Every choice of the quality pop-up ("100%" down to "5%") on the bench desktop, whose strips
// are encoded apart and joined: full colour from 90 %, a floor of quality that another decoder
// measures, and a file it reads without a warning of damaged data.
TEST_F(ImageWriterTest, jpegKeepsFullColourFromNinetyPercent)
{
    const QImage desktop = benchDesktop().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(desktop.isNull());
    // Each byte holds the horizontal and vertical factor. With 0x11 throughout, colour has the
    // same resolution as brightness; 0x22 for the first component leaves the other two at half its
    // width and height.
    const std::vector<int> full {0x11, 0x11, 0x11}, halved {0x22, 0x11, 0x11};
    // The floors lie a little under what libjpeg-turbo's djpeg measured of the joined files.
    const struct
    {
        int percent;
        std::vector<int> sampling;
        double leastDb;
    } cases[] = {{100, full, 55},    {95, full, 49.5},   {90, full, 45.5},   {85, halved, 39.5},
                 {80, halved, 38.5}, {75, halved, 37.5}, {70, halved, 36.5}, {65, halved, 35.5},
                 {60, halved, 35},   {55, halved, 34.5}, {50, halved, 34},   {45, halved, 33.5},
                 {40, halved, 32.5}, {35, halved, 32},   {30, halved, 31},   {25, halved, 30},
                 {20, halved, 29},   {15, halved, 28},   {10, halved, 26.5}, {5, halved, 23.5}};
    // Sampling must switch between 90 and 85 percent, and the floors fall with the quality, so an
    // encoder that ignored the factor in favour of a low fixed quality would fail at the top.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + " %");
        const QString file = path(QStringLiteral("desktop.jpg"));
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(writeImageFile(Picture::fromImage(desktop), file, 3, c.percent / 100.0));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the strips are joined";
        EXPECT_EQ(jpegSampling(readAll(file)), c.sampling);
        const QImage decoded = decoders::withQt(file);
        ASSERT_EQ(decoded.size(), desktop.size());
        EXPECT_GE(psnr(decoded, desktop), c.leastDb);
        QImage strict;
        // A second decoder reads the same file and must finish with exit code 0 and no output on
        // standard error, so damage that the first one tolerates still shows.
        const decoders::Run djpeg = decoders::djpegStrict(file, &strict);
        ASSERT_TRUE(djpeg.started) << "djpeg is needed";
        EXPECT_EQ(djpeg.exitCode, 0) << djpeg.err.constData();
        EXPECT_EQ(djpeg.err, QByteArray());
        EXPECT_EQ(strict.size(), desktop.size());
        // The size expectation above doesn't stop the test, and psnr needs images of equal size.
        if (strict.size() == desktop.size()) {
            EXPECT_GE(psnr(strict, desktop), c.leastDb);
        }
    }
}

TEST_F(ImageWriterTest, gifOfALargePictureKeepsItsFlatColours)
{
    // Large enough that the palette is chosen from a sample of the pixels.
    QImage image(1000, 600, QImage::Format_RGB32);
    const QRgb colours[] = {kRed, kGreen, kBlue, kYellow};
    // The two comparisons form an index from 0 to 3: at (600, 400) it is 1 + 2 = 3, which is
    // yellow. Four colours fit easily into a GIF palette, so the result is compared exactly.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colours[(x >= 500) + 2 * (y >= 300)]);
    const QString file = path(QStringLiteral("large.gif"));
    ASSERT_TRUE(writeImageFile(Picture::fromImage(image), file, 2, 1.0));
    EXPECT_TRUE(samePixels(decoders::withGiflib(file), image));
}

// Pictures large enough that the palette is chosen from a sample of their pixels (every third
// pixel of every third row at full HD), with clear pixels the sample misses.
TEST_F(ImageWriterTest, gifOfALargePictureKeepsEveryClearPixel)
{
    ASSERT_FALSE(decoders::pythonWithPil().isEmpty()) << "python3 with PIL is needed";
    const QImage desktop = benchDesktop().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(desktop.size(), QSize(1920, 1080));
    // Neither 1000 nor 1001 is a multiple of three, so a sample of columns 0, 3, 6 and so on
    // passes between 999 and 1002 and misses both.
    QImage column = desktop;
    for (int y = 0; y < column.height(); ++y)
        for (const int x : {1000, 1001})
            column.setPixel(x, y, kClear);
    QImage scattered = desktop;
    // Rows 1, 13, 25 and so on all leave a remainder of 1 when divided by three, so sampled rows
    // 0, 3, 6 miss them. The first column shifts with the row: 2 in row 1, 7 in row 13.
    for (int y = 1; y < scattered.height(); y += 12)
        for (int x = 1 + (y % 7); x < scattered.width(); x += 29)
            scattered.setPixel(x, y, kClear);
    const struct
    {
        const char *name;
        QImage image;
    } cases[] = {{"a clear column two pixels wide", column},
                 {"single clear pixels off the sample", scattered}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("clear.gif"));
        ASSERT_TRUE(writeImageFile(Picture::fromImage(c.image), file, 2, 1.0));
        const QImage decoded = decoders::withPil(file);
        ASSERT_EQ(decoded.size(), c.image.size());
        int clear = 0, lost = 0, wrong = 0;
        for (int y = 0; y < decoded.height(); ++y) {
            for (int x = 0; x < decoded.width(); ++x) {
                const bool wasClear = qAlpha(c.image.pixel(x, y)) == 0;
                const int alpha = qAlpha(decoded.pixel(x, y));
                // Each condition adds 0 or 1. A clear pixel that comes back with any opacity is
                // lost, and any other pixel that is not fully opaque is wrong.
                clear += wasClear;
                lost += wasClear && alpha != 0;
                wrong += !wasClear && alpha != 255;
            }
        }
        // Makes sure the picture had clear pixels at all; otherwise a loss of 0 would mean
        // nothing.
        EXPECT_GT(clear, 0);
        EXPECT_EQ(lost, 0) << "of " << clear << " clear pixels";
        EXPECT_EQ(wrong, 0) << "opaque pixels written clear";
    }
}

// A picture of one colour needs a palette of one entry; its bands are still mapped on their
// own, and the file holds the picture exactly.
TEST_F(ImageWriterTest, gifOfOneColourIsMappedInBands)
{
    ASSERT_FALSE(decoders::pythonWithPil().isEmpty()) << "python3 with PIL is needed";
    const struct
    {
        const char *name;
        QColor colour;
    } cases[] = {{"flat opaque", QColor(40, 90, 160)}, {"fully clear", Qt::transparent}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        image.fill(c.colour);
        const QString file = path(QStringLiteral("flat.gif"));
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(writeImageFile(Picture::fromImage(image), file, 2, 1.0));
        // Nothing may be reported on standard error, so a message about a palette this small fails
        // the test even if the file is right.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(samePixels(decoders::withPil(file), image));
    }
}

TEST_F(ImageWriterTest, extensions)
{
    // The order follows the format codes, with code 1 at index 0.
    const char *const expected[] = {"bmp", "gif", "jpg", "jp2", "png", "tif"};
    for (int code = 1; code <= 6; ++code)
        EXPECT_EQ(extensionForFormat(*formatForCode(code)), QLatin1String(expected[code - 1]));
}
