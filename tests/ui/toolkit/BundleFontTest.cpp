#include "shell/Bundle.h"
#include "toolkit/Fonts.h"

#include <gtest/gtest.h>

// The page badge's font: the bundle's display font file at height 18.
TEST(BundleFont, theDisplayFontOfTheBundleHasTheHeight)
{
    const QString path
        = shell::bundleResourcePath(QStringLiteral("Univercity"), QStringLiteral("otf"));
    ASSERT_FALSE(path.isEmpty()) << "the bundle lacks fonts/Univercity.otf";
    const std::optional<QFont> font = toolkit::fontFromFile(path, 18.0);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pixelSize(), 18);
    EXPECT_TRUE(
        shell::bundleResourcePath(QStringLiteral("NoSuchFont"), QStringLiteral("otf")).isEmpty());
}
