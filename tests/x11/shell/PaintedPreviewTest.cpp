// The preview made through the event loop at start-up and after a resize shows the main window
// as it is painted: its toolbar and the controls around the pane, not an empty frame or the
// old layout.
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include "capture/PreviewPicture.h"
#include "store/SettingsDatabase.h"
#include "views/displayView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using apptest::LaunchedApp;

namespace {

// The pane's pixels that show the given screen rectangle (Qt's top-left coordinates).
QRect onPane(const displayView &pane, const QRect &onScreen)
{
    const QSizeF screen(QGuiApplication::primaryScreen()->geometry().size());
    const auto fit = capture::previewFit(QSizeF(pane.size()), screen);
    if (!fit)
        return {};
    const double paneHeight = pane.height();
    const auto place = [&](QPointF qt) {
        const QPointF model(qt.x(), screen.height() - qt.y());
        const QPointF placed = fit->origin + model * fit->scale;
        return QPointF(placed.x(), paneHeight - placed.y());
    };
    // Whole pixels inside the scaled rectangle, so that no edge pixel mixes in its neighbours.
    const QRectF scaled(place(onScreen.topLeft()), place(onScreen.bottomRight() + QPoint(1, 1)));
    return QRect(QPoint(qCeil(scaled.left()) + 1, qCeil(scaled.top()) + 1),
                 QPoint(qFloor(scaled.right()) - 2, qFloor(scaled.bottom()) - 2));
}

// The pixels of a picture inside a rectangle, the rectangle left out.
QList<QRgb> pixelsOf(const Picture &picture, const QRect &area, const QRect &leftOut)
{
    QList<QRgb> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!leftOut.contains(x, y))
                pixels << picture.image.pixel(x, y);
        }
    }
    return pixels;
}

// A second launch, without the introduction window over the main window.
std::unique_ptr<LaunchedApp> launchWithoutIntroduction()
{
    testsupport::freshDataHome();
    QString general;
    {
        LaunchedApp first;
        EXPECT_TRUE(first.errors.isEmpty());
        general = first.delegate.filePath2();
    }
    EXPECT_EQ(store::updateValue(general, store::generalTable(), QStringLiteral("1"),
                                 QStringLiteral("Value02")),
              store::UpdateResult::Written);
    return std::make_unique<LaunchedApp>();
}

TEST(PaintedPreview, ShowsTheMainWindowAsPainted)
{
    const struct
    {
        const char *name;
        std::function<void(QMainWindow *)> change;
    } cases[] = {
        {"start-up", [](QMainWindow *) {}},
        {"resized", [](QMainWindow *window) { window->resize(window->size() + QSize(240, 160)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<LaunchedApp> app = launchWithoutIntroduction();
        ASSERT_TRUE(app->errors.isEmpty());
        AppDelegate &d = app->delegate;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.window));
        QTest::qWait(300);
        c.change(d.window);
        QTest::qWait(600);

        // What the program made on its own, then a preview of the window left alone meanwhile.
        const Picture made = d.displayview->myImage();
        ASSERT_FALSE(made.isNull());
        d.setPreview();
        const Picture settled = d.displayview->myImage();
        ASSERT_EQ(made.image.size(), settled.image.size());

        const QRect window
            = onPane(*d.displayview,
                     d.window->geometry() & QGuiApplication::primaryScreen()->geometry())
            & made.image.rect();
        // The pane shows the preview before it, so it differs between the two.
        const QRect pane
            = onPane(*d.displayview,
                     QRect(d.displayview->mapToGlobal(QPoint(0, 0)), d.displayview->size())
                         .adjusted(-4, -4, 4, 4));
        ASSERT_FALSE(window.isEmpty());
        const QList<QRgb> shown = pixelsOf(made, window, pane);
        const QList<QRgb> painted = pixelsOf(settled, window, pane);
        ASSERT_EQ(shown.size(), painted.size());
        qsizetype differing = 0;
        for (qsizetype i = 0; i < shown.size(); ++i)
            differing += shown.at(i) != painted.at(i);
        EXPECT_EQ(differing, 0) << "of " << shown.size() << " pixels of the window";

        // The toolbar is there with its icons, not a flat background.
        const auto *toolbar = d.window->findChild<QToolBar *>();
        ASSERT_TRUE(toolbar);
        const QRect bar
            = onPane(*d.displayview, QRect(toolbar->mapToGlobal(QPoint(0, 0)), toolbar->size()));
        const QList<QRgb> barPixels = pixelsOf(made, bar, QRect());
        const QSet<QRgb> colours(barPixels.cbegin(), barPixels.cend());
        EXPECT_GT(colours.size(), 8) << "the toolbar shows " << colours.size() << " colours";
    }
}

} // namespace
