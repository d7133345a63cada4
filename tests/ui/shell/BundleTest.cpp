// The bundle: its information list, pictures and font.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>

#include "shell/Bundle.h"

namespace {

TEST(Bundle, InformationListNamesTheApplicationAndItsVersion)
{
    EXPECT_EQ(shell::bundleInfoValue(QStringLiteral("CFBundleExecutable")),
              QStringLiteral("PointerShot"));
    // The expected version comes from a macro set by the build, so the list and the build have to
    // agree and no number is kept here.
    EXPECT_EQ(shell::bundleInfoValue(QStringLiteral("CFBundleVersion")),
              QStringLiteral(POINTERSHOT_VERSION));
    // An unknown key gives an empty string.
    EXPECT_TRUE(shell::bundleInfoValue(QStringLiteral("NoSuchKey")).isEmpty());
}

TEST(Bundle, HoldsThePicturesByName)
{
    const char *const names[] = {
        "01intro",          "02reload",      "03sharedfolder", "04format",      "05filename",
        "06fullscreenshot", "07clip",        "08preset1",      "09preset2",     "10delay",
        "11cursors",        "12additional1", "13additional2",  "14additional3", "15mouseposition",
        "16override",       "17shape",       "18scale",        "19settings",    "20support",
        "dropboxImage",
    };
    // The name is printed on failure, so one run lists all the missing pictures.
    for (const char *name : names)
        EXPECT_FALSE(shell::bundleImage(QLatin1String(name)).isNull()) << name;
    EXPECT_TRUE(shell::bundleImage(QStringLiteral("21nothing")).isNull());
}

TEST(Bundle, DisplayFontLoads)
{
    const QString path
        = shell::bundleResourcePath(QStringLiteral("Univercity"), QStringLiteral("otf"));
    ASSERT_FALSE(path.isEmpty());
    // Qt returns -1 when it cannot load a font file. The family list then shows that the loaded
    // file really holds a font.
    const int id = QFontDatabase::addApplicationFont(path);
    EXPECT_GE(id, 0);
    EXPECT_FALSE(QFontDatabase::applicationFontFamilies(id).isEmpty());
}

// A resource name never reaches outside the bundle's folders.
TEST(Bundle, RejectsNamesWithPaths)
{
    // Covers a step to the parent folder, a folder inside the name, a path hidden in the type, and
    // an empty name. Each must give an empty path.
    const std::pair<const char *, const char *> cases[] = {
        {"../ui/MainWindow", "ui"},
        {"ui/MainWindow", "ui"},
        {"Univercity", "otf/.."},
        {"", "png"},
    };
    for (const auto &[name, type] : cases)
        EXPECT_TRUE(shell::bundleResourcePath(QLatin1String(name), QLatin1String(type)).isEmpty())
            << name;
}

} // namespace
