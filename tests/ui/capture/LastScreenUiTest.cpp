// Runs on an offscreen platform with two screens (fixture two-screens.json): the primary one
// 800 x 600, the last one 1000 x 700. The clip checks measure the last screen.
#include "LaunchedApp.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

using LastScreen = apptest::LaunchedTest;

TEST_F(LastScreen, ClipChecksUseTheLastScreensSize)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600));
    ASSERT_EQ(d().getScreensize(true), QSizeF(1000, 700));
    const struct
    {
        const char *x, *y, *w, *h;
        bool usable;
    } cases[] = {
        {"0", "0", "1000", "700", true},
        {"800", "600", "200", "100", false}, // the sizes are below 200 high
        {"800", "500", "200", "200", true},
        {"801", "500", "200", "200", false},
        {"1000", "700", "200", "200", false}, // valid offsets, no fit
        {"0", "0", "1001", "200", false},
    };
    d().startPButton1->setCurrentIndex(1);
    for (const auto &c : cases) {
        d().pointField1a->setText(QString::fromUtf8(c.x));
        d().pointField1b->setText(QString::fromUtf8(c.y));
        d().sizeField1a->setText(QString::fromUtf8(c.w));
        d().sizeField1b->setText(QString::fromUtf8(c.h));
        EXPECT_EQ(d().canClip(), c.usable) << c.x << " " << c.y << " " << c.w << " " << c.h;
    }
    d().pointField1a->setText(QStringLiteral("1000"));
    d().pointField1b->setText(QStringLiteral("700"));
    EXPECT_TRUE(d().validatePoint1a());
    EXPECT_TRUE(d().validatePoint1b());
    d().pointField1b->setText(QStringLiteral("701"));
    EXPECT_FALSE(d().validatePoint1b());
}

} // namespace
