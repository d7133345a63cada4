#include "toolkit/ImageReader.h"
#include "Decoders.h"
#include "PictureSupport.h"
#include "toolkit/ImageWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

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

TEST_F(ImageReaderTest, resolutionFromTheFileOrFromTheName)
{
    QImage dpi300(16, 16, QImage::Format_RGB32);
    dpi300.fill(Qt::white);
    dpi300.setDotsPerMeterX(qRound(300 / 0.0254));
    dpi300.setDotsPerMeterY(qRound(300 / 0.0254));
    ASSERT_TRUE(QImageWriter(path("print.jpg"), "jpeg").write(dpi300));
    const QByteArray plain = [] {
        QFile f(testsupport::fixturePath("toolkit/quadrants.png"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    for (const char *name : {"plain.png", "shot@2x.png", "shot@2X.png", "shot@3X.png"}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plain);
    }
    writeText("notes.txt");
    const struct
    {
        const char *name;
        QSizeF dpi;
    } cases[] = {{"print.jpg", {300, 300}}, {"plain.png", {72, 72}},   {"shot@2x.png", {36, 36}},
                 {"shot@2X.png", {36, 36}}, {"shot@3X.png", {24, 24}}, {"notes.txt", {0, 0}},
                 {"missing.png", {0, 0}}};
    for (const auto &c : cases) {
        const QSizeF found = imageResolution(path(c.name));
        EXPECT_NEAR(found.width(), c.dpi.width(), 0.5) << c.name;
        EXPECT_NEAR(found.height(), c.dpi.height(), 0.5) << c.name;
    }
    EXPECT_EQ(imageResolution(QString()), QSizeF(0, 0));
}
