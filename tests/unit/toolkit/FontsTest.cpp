/*
 * Loads fonts straight from files and checks that the result has the requested pixel height, or
 * that there is no result when the file is missing or holds no font.
 */
#include "toolkit/Fonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

using namespace toolkit;

namespace {

const char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace

TEST(Fonts, aFontFileGivesAFontOfTheHeight)
{
    if (!QFile::exists(kDejaVu))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    for (const double height : {18.0, 9.0, 40.0}) {
        const std::optional<QFont> font = fontFromFile(kDejaVu, height);
        ASSERT_TRUE(font) << height;
        EXPECT_EQ(font->pixelSize(), int(height));
        // QFontInfo reports the font actually in use, so a silent substitute would be noticed.
        EXPECT_EQ(QFontInfo(*font).family(), QStringLiteral("DejaVu Sans"));
    }
    // A height of 0 is no usable pixel size and is replaced by 12.
    const std::optional<QFont> fallback = fontFromFile(kDejaVu, 0);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->pixelSize(), 12);
}

TEST(Fonts, nothingForAMissingFileOrOneThatIsNoFont)
{
    QTemporaryDir dir;
    // The name ends like a font's, so it is the content that has to be rejected. The file is
    // closed before loading so that its text is on disk.
    QFile text(dir.filePath("Univercity.otf"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a font");
    text.close();
    EXPECT_FALSE(fontFromFile(dir.filePath("Univercity.otf"), 18));
    EXPECT_FALSE(fontFromFile(dir.filePath("missing.otf"), 18));
    EXPECT_FALSE(fontFromFile(QString(), 18));
}
