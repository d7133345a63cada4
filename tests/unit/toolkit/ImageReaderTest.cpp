#include "toolkit/ImageReader.h"
#include "Decoders.h"
#include "PictureSupport.h"
#include "toolkit/ImageDensity.h"
#include "toolkit/ImageWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace toolkit;
using namespace picturetest;

namespace {

class ImageReaderTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void writeText(const QString &name)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture\n");
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ImageReaderTest, twoPageTiffGivesTheLargestWidthAndHeight)
{
    ASSERT_TRUE(decoders::writeTiffPages(path("pages.tif"), {{100, 300}, {200, 50}}));
    EXPECT_EQ(bitmapSizes(path("pages.tif")), (QList<QSize> {{100, 300}, {200, 50}}));
    EXPECT_EQ(imageFileSize(path("pages.tif")), QSizeF(200, 300));
    const QList<QImage> pages = readBitmaps(path("pages.tif"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[1].size(), QSize(200, 50));
    const Picture picture = pictureOfFile(path("pages.tif"));
    EXPECT_EQ(picture.size, QSizeF(200, 300));
    EXPECT_FALSE(picture.isNull());
}

TEST_F(ImageReaderTest, everyGifFrameIsABitmap)
{
    ASSERT_TRUE(decoders::writeGifFrames(path("frames.gif"), {30, 20}, 3));
    EXPECT_EQ(readBitmaps(path("frames.gif")).size(), 3);
    EXPECT_EQ(imageFileSize(path("frames.gif")), QSizeF(30, 20));
}

TEST_F(ImageReaderTest, sizesOfFilesThatHoldNoPictureAreZero)
{
    writeText("notes.txt");
    writeText("fake.png");
    QFile(path("empty.jp2")).open(QIODevice::WriteOnly);
    for (const char *name : {"notes.txt", "fake.png", "empty.jp2", "missing.png", ""}) {
        const QString file = *name ? path(name) : QString();
        EXPECT_EQ(imageFileSize(file), QSizeF(0, 0)) << name;
        EXPECT_TRUE(pictureOfFile(file).isNull()) << name;
        EXPECT_TRUE(readBitmaps(file).isEmpty()) << name;
    }
    EXPECT_EQ(imageFileSize(m_dir.path()), QSizeF(0, 0));
}

TEST_F(ImageReaderTest, everyWrittenFormatReadsBack)
{
    const Picture picture = quadrants();
    for (qint64 code = 1; code <= 6; ++code) {
        const QString file = path("shot." + extensionForFormat(*formatForCode(code)));
        ASSERT_TRUE(writeImageFile(picture, file, code, 1.0));
        EXPECT_EQ(imageFileSize(file), QSizeF(40, 40)) << code;
        const Picture back = pictureOfFile(file);
        ASSERT_FALSE(back.isNull()) << code;
        const QRgb found = at(back, 5, 5);
        const int tolerance = code == 3 ? 12 : 0; // JPEG is lossy
        EXPECT_NEAR(qBlue(found), 255, tolerance) << code << " " << rgba(found);
        EXPECT_NEAR(qRed(found), 0, tolerance) << code << " " << rgba(found);
    }
}

// Files written by another tool (see tests/fixtures/toolkit/README.md) state their density in
// each format's own way; the density is read as stated, 72 only when none is stated.
TEST_F(ImageReaderTest, resolutionFromTheFileOrFromTheName)
{
    const QByteArray plain = [] {
        QFile f(testsupport::fixturePath("toolkit/quadrants.png"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    for (const char *name : {"shot@2x.png", "shot@2X.png", "shot@3X.png"}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plain);
    }
    writeText("notes.txt");
    const auto fixture = [](const char *name) {
        return testsupport::fixturePath(QStringLiteral("toolkit/") + QLatin1String(name));
    };
    const struct
    {
        QString file;
        double x, y;
    } cases[] = {
        {fixture("density-300dpi.jpg"), 300, 300},
        {fixture("density-40dpcm.jpg"), 101.6, 101.6},
        {fixture("density-exif-240x200dpi.jpg"), 240, 200},
        {fixture("density-96dpi.png"), 96, 96},
        {fixture("density-300dpi.png"), 300, 300},
        {fixture("density-300x150dpi.tif"), 300, 150},
        {fixture("density-118.11dpcm.tif"), 300, 300},
        {fixture("aspect-only.png"), 72, 72},
        {fixture("quadrants.png"), 72, 72},
        {path("shot@2x.png"), 36, 36},
        {path("shot@2X.png"), 36, 36},
        {path("shot@3X.png"), 24, 24},
        {path("notes.txt"), 0, 0},
        {path("missing.png"), 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // The resolution properties are single-precision numbers.
        const QSizeF found = imageResolution(c.file);
        EXPECT_EQ(found.width(), double(float(c.x)));
        EXPECT_EQ(found.height(), double(float(c.y)));
    }
    EXPECT_EQ(imageResolution(QString()), QSizeF(0, 0));
}

// Formats whose handlers count their pictures only once a handler is chosen: every picture is
// found, and the largest width and height come from all of them.
TEST_F(ImageReaderTest, iconCursorAndTargaFilesHaveTheirSizes)
{
    const struct
    {
        const char *name;
        QList<QSize> sizes;
        QSizeF largest;
    } cases[] = {
        {"two-sizes.ico", {{16, 16}, {32, 32}}, {32, 32}},
        {"pointer.cur", {{24, 20}}, {24, 20}},
        {"picture.tga", {{12, 7}}, {12, 7}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = testsupport::fixturePath(QStringLiteral("toolkit/") + c.name);
        EXPECT_EQ(bitmapSizes(file), c.sizes);
        EXPECT_EQ(imageFileSize(file), c.largest);
        EXPECT_EQ(readBitmaps(file).size(), c.sizes.size());
        const Picture picture = pictureOfFile(file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size, c.largest);
        EXPECT_EQ(qRed(picture.image.pixel(0, 0)), 255); // the largest picture, red in each
    }
    // A TGA file without the version 2 footer is one the TGA handler does not read; the icon
    // handler's guess at it finds no picture, rather than a size read from pixels.
    const QString footerless = testsupport::fixturePath(QStringLiteral("toolkit/no-footer.tga"));
    EXPECT_EQ(imageFileSize(footerless), QSizeF(0, 0));
    EXPECT_TRUE(pictureOfFile(footerless).isNull());
}

// A file cut short anywhere states no density or the whole file's: never one read from beyond
// its end.
// Small files that state huge pictures: 82 bytes of many huge GIF frames held about 4 GB at
// once, and a few hundred bytes of MNG or JPEG over 3 GB with the converted copy.
TEST_F(ImageReaderTest, filesStatingHugePicturesStayWithinTheLimit)
{
    for (const char *name : {"many-huge-gif-frames.gif", "huge-decoded-1.mng", "huge-decoded-2.jpg",
                             "huge-decoded-3.mng", "huge-decoded-4.jpg"}) {
        const QString file
            = testsupport::fixturePath(QStringLiteral("toolkit/") + QLatin1String(name));
        pictureOfFile(file);
        imageResolution(file);
    }
    rusage usage {};
    ASSERT_EQ(getrusage(RUSAGE_SELF, &usage), 0);
    const double peakGiB = double(usage.ru_maxrss) / (1024.0 * 1024.0); // ru_maxrss is in KiB
    // The decoded limit (1 GiB) and its converted copy, at the most.
    EXPECT_LT(peakGiB, 2.0);
}

namespace {

struct ChildRead
{
    int frames = -1; // -1: the child did not report
    qint64 peakBytes = 0; // the child's peak resident memory beyond what it started with
};

// Resident memory of this process in bytes, now or at its peak (VmRSS / VmHWM).
qint64 residentBytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Reads the file's pictures in a child process, whose peak memory is that reading's alone.
ChildRead readInChild(const QString &file)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const qint64 start = residentBytes("VmRSS:");
        const qint64 frames = readBitmaps(file).size();
        const qint64 report[2] = {frames, residentBytes("VmHWM:") - start};
        const bool written = write(channel[1], report, sizeof report) == sizeof report;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    ChildRead result;
    qint64 report[2] = {};
    if (child > 0 && read(channel[0], report, sizeof report) == sizeof report)
        result = {int(report[0]), report[1]};
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return result;
}

} // namespace

// 158 bytes of a 10000 x 10000 screen with six 1 x 1 frames: each frame is a whole-screen
// picture of 400,000,000 bytes, so two fit within the 1 GiB the pictures of one file may take
// together and a third does not, although no one frame comes near the limit.
TEST(ImageReaderBudget, smallFramesOfAHugeScreenStopAtTheFilesLimit)
{
    const QString file
        = testsupport::fixturePath(QStringLiteral("toolkit/wide-screen-small-frames.gif"));
    ASSERT_EQ(QFileInfo(file).size(), 158);
    EXPECT_EQ(bitmapSizes(file).size(), 6); // the file states all six
    testing::internal::CaptureStderr();
    const ChildRead read = readInChild(file);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read.frames, 2);
    // Two frames and the one being decoded when the budget stops: about 1.2 GB. All six held
    // together would be 2.4 GB and more.
    EXPECT_GT(read.peakBytes, 0);
    EXPECT_LT(read.peakBytes, qint64(1700) * 1000 * 1000) << read.peakBytes;
    EXPECT_NE(log.find("its pictures together are too large; read the first 2"), std::string::npos)
        << log;
}

TEST(ImageDensity, aFileCutShortStatesNothingElse)
{
    for (const char *name : {"density-300dpi.jpg", "density-exif-240x200dpi.jpg",
                             "density-96dpi.png", "density-300x150dpi.tif"}) {
        SCOPED_TRACE(name);
        QFile file(testsupport::fixturePath(QStringLiteral("toolkit/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        const std::optional<QSizeF> whole = statedDensity(data);
        ASSERT_TRUE(whole);
        for (qsizetype length = 0; length < data.size(); ++length) {
            const std::optional<QSizeF> cut = statedDensity(data.left(length));
            if (cut) {
                EXPECT_EQ(*cut, *whole) << length;
            }
        }
    }
    EXPECT_FALSE(statedDensity(QByteArray("BM")));
    EXPECT_FALSE(statedDensity(QByteArray()));
}

namespace {

// One tag of a little-endian TIFF directory: a short or long in the entry, or a rational.
struct TiffTag
{
    uint16_t tag;
    uint16_t type; // 3 short, 4 long, 5 rational
    uint32_t numerator;
    uint32_t denominator = 1;
};

void appendLittle(QByteArray &bytes, uint32_t value, int length)
{
    for (int i = 0; i < length; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// A TIFF header and a first directory of the tags, the rationals behind it.
QByteArray tiffWithTags(const QList<TiffTag> &tags)
{
    QByteArray bytes("II*\0", 4);
    appendLittle(bytes, 8, 4);
    appendLittle(bytes, uint32_t(tags.size()), 2);
    uint32_t rationalAt = 8 + 2 + 12 * uint32_t(tags.size()) + 4;
    QByteArray rationals;
    for (const TiffTag &t : tags) {
        appendLittle(bytes, t.tag, 2);
        appendLittle(bytes, t.type, 2);
        appendLittle(bytes, 1, 4);
        if (t.type == 5) {
            appendLittle(bytes, rationalAt, 4);
            appendLittle(rationals, t.numerator, 4);
            appendLittle(rationals, t.denominator, 4);
            rationalAt += 8;
        } else {
            appendLittle(bytes, t.numerator, t.type == 3 ? 2 : 4);
            if (t.type == 3)
                appendLittle(bytes, 0, 2);
        }
    }
    appendLittle(bytes, 0, 4); // no next directory
    return bytes + rationals;
}

} // namespace

// The resolution tags count as the directory states them: the unit inches when it is missing,
// centimetres when it is 3, no density for any other unit, a zero denominator or another type.
TEST(ImageDensity, tiffUnitsAndTypesFollowTheirRules)
{
    const TiffTag x300 {282, 5, 300}, y150 {283, 5, 150};
    const struct
    {
        const char *what;
        QList<TiffTag> tags;
        std::optional<QSizeF> density;
    } cases[] = {
        {"no unit: inches", {x300, y150}, QSizeF(300, 150)},
        {"inches", {x300, y150, {296, 3, 2}}, QSizeF(300, 150)},
        {"centimetres", {{282, 5, 11811, 100}, {283, 5, 40}, {296, 3, 3}}, QSizeF(300, 101.6)},
        {"no absolute unit", {x300, y150, {296, 3, 1}}, std::nullopt},
        {"unit out of range", {x300, y150, {296, 3, 7}}, std::nullopt},
        {"unit as a long", {x300, y150, {296, 4, 3}}, QSizeF(762, 381)},
        {"unit as a rational 2/1", {x300, y150, {296, 5, 4, 2}}, QSizeF(300, 150)},
        {"unit a huge rational", {x300, y150, {296, 5, 0xffffffffu, 1}}, std::nullopt},
        {"unit with a zero denominator", {x300, y150, {296, 5, 2, 0}}, std::nullopt},
        {"resolutions as short and long", {{282, 3, 96}, {283, 4, 72}}, QSizeF(96, 72)},
        {"zero denominator", {{282, 5, 300, 0}, y150}, std::nullopt},
        {"resolution as a byte", {{282, 1, 300}, y150}, std::nullopt},
        {"no vertical resolution", {x300, {296, 3, 2}}, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QSizeF> found = statedDensity(tiffWithTags(c.tags));
        ASSERT_EQ(bool(found), bool(c.density)) << c.what;
        if (found) {
            EXPECT_FLOAT_EQ(float(found->width()), float(c.density->width())) << c.what;
            EXPECT_FLOAT_EQ(float(found->height()), float(c.density->height())) << c.what;
        }
    }
}
