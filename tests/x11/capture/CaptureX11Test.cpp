// Under Xvfb: a window of a known colour, a cursor of known pixels and hot spot, and shots
// composed through the controller, read back pixel by pixel.
#include "LaunchedApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "capture/CursorCatalogue.h"
#include "capture/DecorationControls.h"
#include "capture/PreviewPicture.h"
#include "platform/CurrentCursor.h"
#include "views/displayView.h"

#include <gtest/gtest.h>

#include <limits>

// Last: Xlib's macros (None, Bool...) clash with names in the headers above.
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>

namespace {

const QRgb kTeal = qRgb(0, 128, 128);
const QRgb kCursorBody = qRgb(255, 255, 0);
const QRgb kHotSpot = qRgb(255, 0, 255);
constexpr int kCursorSide = 32;
const QPoint kHot(5, 7);

class SolidWindow : public QWidget
{
public:
    SolidWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setGeometry(200, 150, 800, 500);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(kTeal)); }
};

// A yellow cursor with its hot-spot pixel magenta, on the window, and the pointer over it.
class KnownCursor
{
public:
    explicit KnownCursor(WId window) : m_display(XOpenDisplay(nullptr)), m_window(window)
    {
        if (!m_display)
            return;
        XcursorImage *image = XcursorImageCreate(kCursorSide, kCursorSide);
        image->xhot = kHot.x();
        image->yhot = kHot.y();
        for (int i = 0; i < kCursorSide * kCursorSide; ++i)
            image->pixels[i] = kCursorBody;
        image->pixels[kHot.y() * kCursorSide + kHot.x()] = kHotSpot;
        m_cursor = XcursorImageLoadCursor(m_display, image);
        XcursorImageDestroy(image);
        XDefineCursor(m_display, m_window, m_cursor);
        XWarpPointer(m_display, 0, DefaultRootWindow(m_display), 0, 0, 0, 0, 900, 600);
        XSync(m_display, False);
    }
    ~KnownCursor()
    {
        if (!m_display)
            return;
        XUndefineCursor(m_display, m_window);
        XFreeCursor(m_display, m_cursor);
        XCloseDisplay(m_display);
    }
    bool isValid() const { return m_display && m_cursor; }

private:
    Display *m_display;
    Window m_window;
    Cursor m_cursor = 0;
};

// The pixel at Qt's top-left pixel coordinates.
QRgb qtPixel(const Picture &picture, int x, int y)
{
    return picture.image.pixel(x, y) | 0xff000000u;
}

class ComposedShot : public apptest::LaunchedTest
{
protected:
    void SetUp() override
    {
        LaunchedTest::SetUp();
        if (HasFatalFailure())
            return;
        d().window->hide();
        d().introductionWindow->hide();
        ASSERT_EQ(d().isRetina(), retina);
        screenHeight = QGuiApplication::primaryScreen()->geometry().height();

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        cursor = std::make_unique<KnownCursor>(window.winId());
        ASSERT_TRUE(cursor->isValid());
        platform::CursorPicture shown;
        for (int attempt = 0; attempt < 60 && shown.image.size() != QSize(32, 32); ++attempt) {
            QTest::qWait(50);
            shown = platform::currentCursor();
        }
        ASSERT_EQ(shown.image.size(), QSize(kCursorSide, kCursorSide));
        ASSERT_EQ(shown.hotSpot, kHot);

        d().mouseButton1->setChecked(true);
        d().glowButton1->setChecked(false);
        d().cursorPButton1->setCurrentIndex(0);
    }
    // Places the cursor at a point typed in global screen points (origin bottom left).
    void typePoint(QPoint qtPoint)
    {
        d().overrideButton1->setChecked(true);
        d().xField1->setText(QString::number(qtPoint.x()));
        d().yField1->setText(QString::number(screenHeight - qtPoint.y()));
    }
    Picture shot(bool mouse, bool glow = false)
    {
        return d().takeScreenshot(mouse, glow, 80, 0, QColor(255, 0, 0), QColor(0, 255, 0),
                                  QColor(0, 0, 0), 0);
    }

    SolidWindow window;
    std::unique_ptr<KnownCursor> cursor;
    int screenHeight = 0;
    bool retina = false;
};

// Run with QT_SCALE_FACTOR=2 (two device pixels a point); skipped otherwise.
class HighResolutionShot : public ComposedShot
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") != QLatin1String("2"))
            GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
        retina = true;
        ComposedShot::SetUp();
    }
};

// Every capture pixel within 48 of the point: the cursor's pixels at `scale` capture pixels
// a cursor pixel with its hot spot's block starting at the point, the window elsewhere.
void expectCursorAround(const Picture &picture, QPoint point, const QImage &cursor, QPoint hot,
                        int scale)
{
    const QPoint origin = point - hot * scale;
    const QRect drawn(origin, cursor.size() * scale);
    for (int y = point.y() - 48; y <= point.y() + 48; ++y) {
        for (int x = point.x() - 48; x <= point.x() + 48; ++x) {
            const QRgb expected = drawn.contains(x, y)
                ? cursor.pixel((x - origin.x()) / scale, (y - origin.y()) / scale) | 0xff000000u
                : kTeal;
            ASSERT_EQ(qtPixel(picture, x, y), expected) << "at " << x << ", " << y;
        }
    }
}

TEST_F(HighResolutionShot, ShownCursorKeepsItsDevicePixelsAndCatalogueCursorsAreDoubled)
{
    // The point (300, 250) in Qt's points is capture pixel (600, 500).
    const QPoint point(300, 250);
    const QPoint pixel = point * 2;
    typePoint(point);
    Picture picture = shot(true);
    ASSERT_EQ(picture.image.size(), QGuiApplication::primaryScreen()->geometry().size() * 2);
    QImage shown(kCursorSide, kCursorSide, QImage::Format_ARGB32_Premultiplied);
    shown.fill(kCursorBody);
    shown.setPixel(kHot, kHotSpot);
    expectCursorAround(picture, pixel, shown, kHot, 1);

    // A catalogue cursor, in points: twice its size, its own hot spot doubled.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 255));
    image.setPixel(2, 3, qRgb(0, 255, 255));
    d().cursorArray[1] = capture::cursorRecord(QStringLiteral("Arrow"), {image, QPoint(2, 3)});
    d().cursorPButton1->setCurrentIndex(1);
    picture = shot(true);
    expectCursorAround(picture, pixel, image, QPoint(2, 3), 2);
}

TEST_F(ComposedShot, HotSpotLandsOnTheTypedPointPixelExact)
{
    const QPoint point(400, 300);
    typePoint(point);
    const Picture picture = shot(true);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size, QSizeF(QGuiApplication::primaryScreen()->geometry().size()));

    const struct
    {
        QPoint offset; // from the point, in Qt pixels
        QRgb colour;
    } cases[] = {
        {{0, 0}, kHotSpot},
        {{-1, 0}, kCursorBody},
        {{1, 0}, kCursorBody},
        {{0, -1}, kCursorBody},
        {{0, 1}, kCursorBody},
        {{-kHot.x(), -kHot.y()}, kCursorBody}, // the cursor's top-left pixel
        {{-kHot.x() - 1, 0}, kTeal},
        {{kCursorSide - kHot.x() - 1, 0}, kCursorBody},
        {{kCursorSide - kHot.x(), 0}, kTeal},
        {{0, -kHot.y() - 1}, kTeal},
        {{0, kCursorSide - kHot.y() - 1}, kCursorBody},
        {{0, kCursorSide - kHot.y()}, kTeal},
    };
    for (const auto &c : cases) {
        const QPoint at = point + c.offset;
        EXPECT_EQ(qtPixel(picture, at.x(), at.y()), c.colour)
            << c.offset.x() << ", " << c.offset.y();
    }
}

TEST_F(ComposedShot, ACursorFromTheTableUsesItsOwnHotSpot)
{
    // Entry 1 replaced by a cursor of known pixels: 10 x 10 blue, its hot spot (2, 3) cyan.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 255));
    image.setPixel(2, 3, qRgb(0, 255, 255));
    d().cursorArray[1] = capture::cursorRecord(QStringLiteral("Arrow"), {image, QPoint(2, 3)});
    d().cursorPButton1->setCurrentIndex(1);
    const QPoint point(450, 320);
    typePoint(point);
    const Picture picture = shot(true);
    EXPECT_EQ(qtPixel(picture, point.x(), point.y()), qRgb(0, 255, 255));
    EXPECT_EQ(qtPixel(picture, point.x() - 2, point.y() - 3), qRgb(0, 0, 255));
    EXPECT_EQ(qtPixel(picture, point.x() - 3, point.y()), kTeal);
    EXPECT_EQ(qtPixel(picture, point.x() + 8, point.y()), kTeal);
}

TEST_F(ComposedShot, MouseSwitchOffIsTheCaptureAlone)
{
    const QPoint point(400, 300);
    typePoint(point);
    const Picture picture = shot(false, true);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(qtPixel(picture, point.x(), point.y()), kTeal);
    EXPECT_EQ(qtPixel(picture, point.x() - 30, point.y()), kTeal);
}

TEST_F(ComposedShot, WithoutOverrideTheCursorGoesToThePointerPosition)
{
    const QPoint point(600, 400);
    typePoint(QPoint(300, 250));
    d().yField1->clear(); // an override point needs both coordinates
    d().mouseLocation = QPointF(point.x(), screenHeight - point.y());
    const Picture picture = shot(true);
    EXPECT_EQ(qtPixel(picture, point.x(), point.y()), kHotSpot);
    EXPECT_EQ(qtPixel(picture, 300, 250), kTeal);
}

TEST_F(ComposedShot, GlowIsDrawnBehindTheCursor)
{
    const QPoint point(500, 350);
    typePoint(point);
    d().glowPButton1->setCurrentIndex(0); // a disc
    const Picture picture = shot(true, true);
    EXPECT_EQ(qtPixel(picture, point.x(), point.y()), kHotSpot);
    EXPECT_EQ(qtPixel(picture, point.x() - 25, point.y()), qRgb(255, 0, 0));
    EXPECT_EQ(qtPixel(picture, point.x() - 45, point.y()), kTeal);

    // Glow switch off: only the cursor, whatever the glow values say.
    const struct
    {
        double glowSize;
    } glowOff[] = {{80}, {0}, {1e9}, {std::numeric_limits<double>::quiet_NaN()}};
    for (const auto &c : glowOff) {
        const Picture cursorOnly = d().takeScreenshot(true, false, c.glowSize, 0, QColor(255, 0, 0),
                                                      QColor(0, 255, 0), QColor(0, 0, 0), 0);
        EXPECT_EQ(qtPixel(cursorOnly, point.x(), point.y()), kHotSpot) << c.glowSize;
        EXPECT_EQ(qtPixel(cursorOnly, point.x() - 25, point.y()), kTeal) << c.glowSize;
    }
}

// The glow drawn is the one the decoration carries: read from the pop-up once, it is not
// looked up there again while the capture is composed.
TEST_F(ComposedShot, TheDecorationsGlowIsDrawnWhateverThePopUpShowsLater)
{
    const QPoint point(500, 350);
    typePoint(point);
    d().glowButton1->setChecked(true);
    d().sizeCombobox1a->setEditText(QStringLiteral("80"));
    d().sizeCombobox1b->setEditText(QStringLiteral("0"));
    d().sizeCombobox1c->setEditText(QStringLiteral("0"));
    d().glowPButton1->setCurrentIndex(1);
    const capture::Decoration read = capture::readDecoration(d());
    EXPECT_EQ(read.glow.glowIndex, 1);
    EXPECT_EQ(read.glow.size, 80);

    d().glowPButton1->setCurrentIndex(0); // a disc
    const struct
    {
        qint64 glowIndex;
        QRgb leftOfPoint; // 25 pixels left of the point, inside a disc of 80
    } cases[] = {
        {0, qRgb(255, 0, 0)}, // the disc, in the decoration as in the pop-up
        {16, kTeal}, // past the last glow: no shape, so no glow, though the pop-up has one
        {-1, kTeal},
    };
    for (const auto &c : cases) {
        capture::Decoration decoration {true, true, {}};
        decoration.glow
            = {c.glowIndex, 80, 0, QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 0), 0};
        const Picture picture = d().takeScreenshot(decoration);
        EXPECT_EQ(qtPixel(picture, point.x(), point.y()), kHotSpot) << c.glowIndex;
        EXPECT_EQ(qtPixel(picture, point.x() - 25, point.y()), c.leftOfPoint) << c.glowIndex;
        EXPECT_EQ(qtPixel(picture, point.x() - 45, point.y()), kTeal) << c.glowIndex;
    }
}

TEST_F(ComposedShot, PreviewShowsTheComposedPicture)
{
    const QPoint point(400, 300);
    typePoint(point);
    d().setPreview();
    const Picture &pane = d().displayview->myImage();
    const QSizeF paneSize(d().displayview->size());
    ASSERT_EQ(pane.size, paneSize);
    const QSizeF screen(QGuiApplication::primaryScreen()->geometry().size());
    const auto fit = capture::previewFit(paneSize, screen);
    ASSERT_TRUE(fit);
    // A capture point (Qt pixels) on the pane (Qt pixels).
    const auto onPane = [&](QPointF qt) {
        const QPointF model(qt.x(), screen.height() - qt.y());
        const QPointF placed = fit->origin + model * fit->scale;
        return QPoint(int(placed.x()), int(pane.size.height() - placed.y()));
    };
    const QPoint cursorCentre
        = onPane(point + QPointF(kCursorSide / 2.0 - kHot.x(), kCursorSide / 2.0 - kHot.y()));
    const QRgb there = qtPixel(pane, cursorCentre.x(), cursorCentre.y());
    EXPECT_GT(qRed(there), 200);
    EXPECT_GT(qGreen(there), 200);
    EXPECT_LT(qBlue(there), 80);
    const QPoint inWindow = onPane(QPointF(250, 200));
    EXPECT_EQ(qtPixel(pane, inWindow.x(), inWindow.y()), kTeal);

    // Mouse switch off: the same place shows the window.
    d().mouseButton1->setChecked(false);
    d().mouse1Clicked(d().mouseButton1);
    EXPECT_EQ(qtPixel(d().displayview->myImage(), cursorCentre.x(), cursorCentre.y()), kTeal);
}

} // namespace
