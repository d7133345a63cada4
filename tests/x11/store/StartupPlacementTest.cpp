// The main window's placement at launch, with the event loop running afterwards as in the
// program: the first map on X11 delivers its own move and resize events, and none of them may
// reach the Windows table.
#include "ExternalReaders.h"
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QMainWindow>
#include <QTest>

#include "shell/WindowObserver.h"
#include "store/SettingsDatabase.h"
#include "store/StoredNumbers.h"

#include <gtest/gtest.h>

using apptest::LaunchedApp;

namespace {

// Long enough for the first map's events and for a live resize begun by them to end.
void runTheLoop(const LaunchedApp &app)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.delegate.window));
    QTest::qWait(shell::WindowObserver::liveResizeQuietMs + 400);
}

QStringList mainRows(const QString &windows)
{
    const auto values = store::readValues(windows, store::windowsTable());
    return values ? values->mid(0, 4) : QStringList();
}

QStringList frameTexts(const QRectF &frame)
{
    return {store::floatText(float(frame.width())), store::floatText(float(frame.height())),
            store::floatText(float(frame.x())), store::floatText(float(frame.y()))};
}

struct Stored
{
    QString windows;
    QSize minimum;
};

// A first launch that makes the databases, then the rows of the next launch.
Stored prepare(const QStringList &frame, const char *switch01)
{
    testsupport::freshDataHome();
    Stored stored;
    QString general;
    {
        LaunchedApp first;
        EXPECT_TRUE(first.errors.isEmpty());
        stored.windows = first.delegate.filePath0();
        general = first.delegate.filePath2();
        stored.minimum = first.delegate.window->minimumSizeHint();
    }
    const char *rows[] = {"Width0", "Height0", "Left0", "Top0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(store::updateValue(stored.windows, store::windowsTable(), frame.at(i),
                                     QLatin1String(rows[i])),
                  store::UpdateResult::Written);
    }
    EXPECT_EQ(store::updateValue(general, store::generalTable(), QLatin1String(switch01),
                                 QStringLiteral("Value01")),
              store::UpdateResult::Written);
    return stored;
}

// Switch 01 on centres the window and leaves the stored frame as it was.
TEST(StartupPlacement, CentringLeavesTheStoredFrameAlone)
{
    const QStringList frame {QStringLiteral("1000"), QStringLiteral("700"), QStringLiteral("40"),
                             QStringLiteral("50")};
    const Stored stored = prepare(frame, "1");
    const QByteArray before = storetest::fileBytes(stored.windows);

    LaunchedApp app;
    runTheLoop(app);
    const QRectF placed = apptest::modelFrame(app.delegate);
    EXPECT_NE(placed.topLeft(), QPointF(40, 50)) << "the window was not centred";
    EXPECT_EQ(storetest::fileBytes(stored.windows), before);
}

// A stored frame below the minimum size grows from its stored bottom-left corner, and the
// grown frame is not written back.
TEST(StartupPlacement, AFrameBelowTheMinimumKeepsItsOrigin)
{
    const QStringList frame {QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("100"),
                             QStringLiteral("150")};
    const Stored stored = prepare(frame, "0");
    const QByteArray before = storetest::fileBytes(stored.windows);

    LaunchedApp app;
    runTheLoop(app);
    EXPECT_EQ(apptest::modelFrame(app.delegate), QRectF(QPointF(100, 150), stored.minimum));
    EXPECT_EQ(storetest::fileBytes(stored.windows), before);
}

// The first launch stores the centred frame once; a real move afterwards is still stored.
TEST(StartupPlacement, FirstLaunchStoresTheCentredFrameAndMovesStillCount)
{
    testsupport::freshDataHome();
    LaunchedApp app;
    ASSERT_TRUE(app.errors.isEmpty());
    runTheLoop(app);
    const QString windows = app.delegate.filePath0();
    EXPECT_EQ(mainRows(windows), frameTexts(apptest::modelFrame(app.delegate)));

    app.delegate.window->move(app.delegate.window->pos() + QPoint(30, 20));
    QTest::qWait(400);
    const QRectF moved = apptest::modelFrame(app.delegate);
    EXPECT_EQ(mainRows(windows), frameTexts(moved));
}

} // namespace
