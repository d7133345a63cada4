// Real shots of the Xvfb desktop through the controller: a known window painted on the screen
// is found in the written files, whole and clipped, numbered and after a countdown.
#include "Decoders.h"
#include "LaunchedApp.h"
#include "capture/IdleMemoryRelease.h"
#include "platform/FramePool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using apptest::waitFor;

namespace {

// Four colours, one a quadrant, at a known place near the screen's top-right corner (no window
// manager under Xvfb: the window lands where it is put).
class KnownWindow : public QWidget
{
public:
    KnownWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                       | Qt::WindowStaysOnTopHint);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        setGeometry(QRect(QPoint(screen.width() - 320, 40), size));
    }
    static constexpr QSize size {200, 150};
    static QRgb quadrant(int x, int y)
    {
        const bool right = x >= size.width() / 2;
        const bool bottom = y >= size.height() / 2;
        if (!bottom)
            return right ? qRgb(0, 200, 0) : qRgb(200, 0, 0);
        return right ? qRgb(230, 230, 0) : qRgb(0, 0, 200);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int y : {0, size.height() / 2})
            for (int x : {0, size.width() / 2})
                painter.fillRect(x, y, size.width() / 2, size.height() / 2, QColor(quadrant(x, y)));
    }
};

class RealShot : public apptest::LaunchedTest
{
protected:
    void SetUp() override
    {
        LaunchedTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        known.show();
        known.raise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&known));
        QTest::qWait(200);

        d().pathControl1->setText(folder.path());
        d().fileField1->setText(QStringLiteral("shot"));
        for (QCheckBox *box :
             {d().mouseButton1, d().glowButton1, d().clipButton1, d().overrideButton1,
              d().delayButton1, d().writeButton1, d().generalCheckbox04p})
            box->setChecked(false);
        d().formatPButton1->setCurrentIndex(4); // PNG
        d().scalePButton1->setCurrentIndex(0);
    }
    QString shot(const char *name) const { return folder.filePath(QLatin1String(name)); }

    // The known window's colours at the middle of its four quadrants, in a picture where the
    // window's top-left corner is at origin and one window pixel is scale pixels.
    static bool showsKnownWindow(const QImage &image, QPoint origin, int scale)
    {
        for (const QPoint &p :
             {QPoint(50, 37), QPoint(150, 37), QPoint(50, 112), QPoint(150, 112)}) {
            const QPoint at = origin + p * scale;
            if (!image.rect().contains(at)
                || (image.pixel(at) | 0xff000000u) != KnownWindow::quadrant(p.x(), p.y()))
                return false;
        }
        return true;
    }

    QTemporaryDir folder;
    KnownWindow known;
};

} // namespace

TEST_F(RealShot, WholeScreenIsWrittenAndNumbered)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    d().saveScreenshot();
    d().saveScreenshot();
    d().generalCheckbox04p->setChecked(true);
    d().fileField1->setText(QStringLiteral("other"));
    d().saveScreenshot();

    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList {"other_001.png", "shot.png", "shot_001.png"}));
    for (const char *name : {"shot.png", "shot_001.png", "other_001.png"}) {
        const QImage image = decoders::withQt(shot(name));
        ASSERT_EQ(image.size(), screen) << name;
        EXPECT_TRUE(showsKnownWindow(image, known.geometry().topLeft(), 1)) << name;
    }
    // The shot gets the permissions of any new file here, not those of a private temporary.
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(QFileInfo(shot("shot_001.png")).permissions(), QFileInfo(plain).permissions());
}

// A large shot's frames stay for the next shot, and go once the program has been idle after it;
// the frames of the screen's size stay for the next preview. Shots and previews put it off.
TEST_F(RealShot, LargeShotFramesGoOnceIdleTheScreensStay)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const qsizetype screenFrame = qsizetype(screen.width()) * screen.height() * 4;
    const qsizetype largeFrame = 16 * screenFrame; // 4x
    const platform::FramePool &pool = platform::FramePool::shared();
    const auto idle
        = [this] { return d().idleMemoryRelease && !d().idleMemoryRelease->isPending(); };
    // The start-up's preview has its give-back first.
    ASSERT_TRUE(waitFor(idle, 20000));

    d().scalePButton1->setCurrentIndex(3); // 4x
    d().saveScreenshot();
    ASSERT_EQ(decoders::withQt(shot("shot.png")).size(), screen * 4);
    EXPECT_TRUE(d().idleMemoryRelease->isPending()) << "the shot did not put the give-back off";
    EXPECT_GE(pool.keptBytes(), largeFrame) << "kept for the next shot";

    ASSERT_TRUE(waitFor(idle, 20000));
    EXPECT_LT(pool.keptBytes(), largeFrame);
    EXPECT_GE(pool.keptBytes(), screenFrame) << "the screen's frames go too";

    d().setPreview();
    EXPECT_TRUE(d().idleMemoryRelease->isPending()) << "the preview did not put the give-back off";
}

TEST_F(RealShot, ClippedShotIsTheRegionScaled)
{
    // The region from the top-right corner that starts at the known window's top-left corner.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QRect window = known.geometry();
    d().clipButton1->setChecked(true);
    d().startPButton1->setCurrentIndex(2);
    d().pointField1a->setText(QString::number(screen.width() - window.left() - 200));
    d().pointField1b->setText(QString::number(window.top()));
    d().sizeField1a->setText(QStringLiteral("200"));
    d().sizeField1b->setText(QStringLiteral("200"));
    d().scalePButton1->setCurrentIndex(1);
    d().formatPButton1->setCurrentIndex(5); // TIFF
    d().saveScreenshot();

    const QImage image = decoders::withLibtiff(shot("shot.tif"));
    ASSERT_EQ(image.size(), QSize(400, 400));
    EXPECT_TRUE(showsKnownWindow(image, QPoint(0, 0), 2));
}

TEST_F(RealShot, OverwriteReplacesTheBaseName)
{
    // Numbered files and switch 04 play no part: the base name is replaced.
    for (const char *name : {"shot.png", "shot_001.png"}) {
        QFile old(shot(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
    }
    d().writeButton1->setChecked(true);
    d().generalCheckbox04p->setChecked(true);
    d().saveScreenshot();
    EXPECT_TRUE(
        showsKnownWindow(decoders::withQt(shot("shot.png")), known.geometry().topLeft(), 1));
    QFile numbered(shot("shot_001.png"));
    ASSERT_TRUE(numbered.open(QIODevice::ReadOnly));
    EXPECT_EQ(numbered.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(RealShot, DelayedShotIsTakenAfterTheCountWithoutTheMainWindow)
{
    d().delayButton1->setChecked(true);
    d().delayPButton1->setCurrentIndex(0);
    d().takeScreenshot();
    EXPECT_FALSE(d().window->isVisible());
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(shot("shot.png")); }, 6000));
    EXPECT_TRUE(waitFor([&] { return d().window->isVisible() && d().isWindowOpen; }, 2000));
    EXPECT_TRUE(
        showsKnownWindow(decoders::withQt(shot("shot.png")), known.geometry().topLeft(), 1));
}
