#include "toolkit/ImageWriter.h"
#include "Decoders.h"
#include "PictureSupport.h"
#include "toolkit/PictureOps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <unistd.h>

using namespace toolkit;
using namespace picturetest;

namespace {

enum class Alpha { None, Binary, Full };

struct FormatCase
{
    qint64 code;
    const char *name;
    QImage (*decode)(const QString &path);
    int tolerance; // per colour sample, at factor 1
    Alpha alpha;
};

const FormatCase kFormats[] = {
    {1, "BMP", decoders::withQt, 0, Alpha::None},
    {2, "GIF", decoders::withGiflib, 0, Alpha::Binary},
    {3, "JPEG", decoders::withQt, 12, Alpha::None},
    {4, "JPEG 2000", decoders::withOpenJpeg, 0, Alpha::Full},
    {5, "PNG", decoders::withQt, 0, Alpha::Full},
    {6, "TIFF", decoders::withLibtiff, 0, Alpha::Full},
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    QRandomGenerator random(7);
    for (int i = 0; i < 6; ++i) {
        const QRect window(random.bounded(size.width() / 2), random.bounded(size.height() / 2),
                           size.width() / 3, size.height() / 3);
        painter.fillRect(window, QColor(240, 240, 240));
        painter.fillRect(window.adjusted(0, 0, 0, -window.height() + 12), QColor(60, 60, 70));
        painter.setPen(Qt::black);
        for (int line = 20; line < window.height() - 4; line += 10)
            painter.drawText(window.x() + 4, window.y() + line, QStringLiteral("Lorem ipsum 123"));
    }
    painter.end();
    for (int y = size.height() * 2 / 3; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 3; ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), 90));
    }
    return Picture::fromImage(image);
}

// Left half transparent; the right half half-opaque red above opaque blue.
Picture alphaPicture()
{
    Picture picture = Picture::canvas({40, 40});
    picture
        = overlayPicture(picture, solidCanvas({20, 20}, QColor::fromRgbF(1, 0, 0, 0.5)), {20, 20});
    return overlayPicture(picture, solidCanvas({20, 20}, Qt::blue), {20, 0});
}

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
        const QRgb clear = decoded.pixel(5, 20);
        const QRgb half = decoded.pixel(30, 10);
        const QRgb opaque = decoded.pixel(30, 30);
        EXPECT_TRUE(near(opaque, kBlue, f.tolerance)) << rgba(opaque);
        EXPECT_EQ(qAlpha(opaque), 255);
        switch (f.alpha) {
        case Alpha::None:
            EXPECT_EQ(qAlpha(clear), 255);
            EXPECT_EQ(qAlpha(half), 255);
            break;
        case Alpha::Binary:
            EXPECT_EQ(qAlpha(clear), 0);
            EXPECT_EQ(qAlpha(half), 255);
            EXPECT_TRUE(near(half, kRed, 0)) << rgba(half);
            break;
        case Alpha::Full:
            EXPECT_EQ(qAlpha(clear), 0);
            EXPECT_NEAR(qAlpha(half), 128, 1);
            EXPECT_TRUE(near(half, kRed, 2)) << rgba(half);
            break;
        }
    }
}

TEST_F(ImageWriterTest, jpegQualityIsTheFactorTimesAHundredRounded)
{
    const struct
    {
        double factor;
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
        qint64 previous = std::numeric_limits<qint64>::max();
        QByteArray best;
        for (const double factor : {1.0, 0.9, 0.5, 0.2, 0.05}) {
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
    for (const double factor : {1.0, 0.95, 0.5, 0.05}) {
        ASSERT_TRUE(writeImageFile(quadrants(), path("flat.jp2"), 4, factor));
        const qint64 size = readAll(path("flat.jp2")).size();
        if (factor == 1.0)
            lossless = size;
        EXPECT_LE(size, lossless) << "factor " << factor;
    }

    // Lossless at factor 1: every pixel comes back.
    ASSERT_TRUE(writeImageFile(picture, path("lossless.jp2"), 4, 1.0));
    EXPECT_TRUE(decoders::withOpenJpeg(path("lossless.jp2"))
                == picture.image.convertToFormat(QImage::Format_ARGB32));
}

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
    const bool canBlockWrites = access(QFile::encodeName(path("readonly")).constData(), W_OK) != 0;

    struct Case
    {
        const char *name;
        QString target;
        Picture picture;
        qint64 code;
    };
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
        EXPECT_FALSE(writeImageFile(c.picture, c.target, c.code, 1.0)) << c.name;
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << c.name;
        EXPECT_EQ(readAll(old), before) << c.name;
    }
    EXPECT_FALSE(QFile::exists(path("missing")));
    EXPECT_TRUE(QDir(path("readonly")).isEmpty());
    QFile::setPermissions(path("readonly"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A reader that opens the file while it is being replaced finds the old file or the new one,
// whole, never a mixture or a part.
TEST_F(ImageWriterTest, aReplacedFileIsNeverSeenHalfWritten)
{
    const QString target = path("shot.png");
    const Picture pictures[] = {screenshotLike({400, 300}), solidCanvas({300, 200}, Qt::red)};
    QByteArray expected[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(writeImageFile(pictures[i], target, 5, 1.0));
        expected[i] = readAll(target);
    }
    std::atomic<bool> done {false};
    std::atomic<int> reads {0}, torn {0};
    std::thread reader([&] {
        while (!done) {
            const QByteArray seen = readAll(target);
            if (seen != expected[0] && seen != expected[1])
                ++torn;
            ++reads;
        }
    });
    for (int i = 0; i < 60; ++i)
        writeImageFile(pictures[i % 2], target, 5, 1.0);
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_GT(reads, 0);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file is left behind";
}

TEST_F(ImageWriterTest, extensions)
{
    const char *const expected[] = {"bmp", "gif", "jpg", "jp2", "png", "tif"};
    for (int code = 1; code <= 6; ++code)
        EXPECT_EQ(extensionForFormat(*formatForCode(code)), QLatin1String(expected[code - 1]));
}
