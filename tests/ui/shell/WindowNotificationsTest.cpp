// Frame saving, the middle column's layout and the closing rules of the main window.
#include <QMainWindow>

#include "LaunchedApp.h"
#include "platform/Screens.h"
#include "shell/FrameRows.h"
#include "shell/MiddleViewLayout.h"
#include "store/SettingsDatabase.h"
#include "store/StoredNumbers.h"

namespace {

// Moves, resizes and closes the windows of a launched app and compares the outcome with the
// Windows table, the frame members of the delegate and the place of the middle view. modelFrame
// and placeWindow translate between Qt's global coordinates and the bottom-left origin of the
// stored frames, so tests can name frames as they are stored. Changes of the main window arrive
// through the event loop and are waited for with processUntil, while the handlers of the further
// windows are called directly and checked at once.
QRectF modelFrame(const QWidget *window)
{
    return platform::fromQtGlobal(QRectF(window->geometry()));
}

// The inverse of modelFrame for whole numbers. toRect rounds, so a frame with a bottom edge of
// 40.5 does not come back as it was given.
void placeWindow(QWidget *window, const QRectF &frame)
{
    window->setGeometry(platform::toQtGlobal(frame).toRect());
}

class WindowNotifications : public apptest::LaunchedTest
{
protected:
    // Moves and resizes count once the window is on screen, as the user's always are.
    void SetUp() override
    {
        LaunchedTest::SetUp();
        // The window is mapped by the event loop, not by the launch call itself, hence the wait.
        // It is fatal because the tests rely on the events of a shown window.
        ASSERT_TRUE(
            apptest::processUntil([this] { return d().window->testAttribute(Qt::WA_Mapped); }));
    }
    // The Windows table, four values a window: width, height, left, bottom.
    QStringList windowRows()
    {
        // A failed read counts as an empty list. A comparison inside processUntil is then just
        // false and tried again, where reading the value of an empty optional would throw.
        return store::readValues(d().filePath0(), store::windowsTable()).value_or(QStringList());
    }
    // Window n owns entries 4n to 4n + 3, so window 2 starts at entry 8. On a short table mid()
    // returns fewer entries, and the comparison fails without reading past the end.
    QStringList rowsOf(int window) { return windowRows().mid(window * 4, 4); }
    // Formats a frame with the app's own frameRows, so that expected and stored numbers are
    // written alike. Only the values are kept, and they serve for windows 1 and 2 as well,
    // although the number passed is 0.
    static QStringList texts(const QRectF &frame)
    {
        QStringList values;
        for (const shell::FrameRow &row : shell::frameRows(frame, 0))
            values << row.value;
        return values;
    }
};

// Moving the main window stores its frame, bottom-left origin, with "Top0" the bottom edge's y.
TEST_F(WindowNotifications, MovingTheMainWindowStoresItsFrame)
{
    // The size stays the same for all three origins, so a change in the stored values comes from
    // the move.
    const QSizeF size = modelFrame(d().window).size();
    for (const QPointF origin : {QPointF(100, 200), QPointF(-1440, 20), QPointF(30, -400)}) {
        placeWindow(d().window, QRectF(origin, size));
        const QStringList expected = texts(QRectF(origin, size));
        EXPECT_TRUE(apptest::processUntil([&] { return rowsOf(0) == expected; }))
            << rowsOf(0).join(' ').toStdString() << " instead of "
            << expected.join(' ').toStdString();
    }
    // The last origin written out by hand. The loop builds its expectation with frameRows and
    // would not notice if left and bottom were swapped there; these two lines would.
    EXPECT_EQ(rowsOf(0).at(2), QStringLiteral("30"));
    EXPECT_EQ(rowsOf(0).at(3), QStringLiteral("-400"));
}

// The two further windows write their own rows only.
TEST_F(WindowNotifications, FurtherWindowsWriteOnlyTheirOwnRows)
{
    const struct
    {
        const char *name;
        // Window and handler are given as pointers to members, so each is looked up in the
        // delegate after the launch() of its own round.
        QWidget *AppDelegate::*window;
        int number;
        void (AppDelegate::*handler)(QObject *);
    } cases[] = {
        {"gradation moved", &AppDelegate::gradationWindow, 1, &AppDelegate::gradationDidMove},
        {"gradation resized", &AppDelegate::gradationWindow, 1,
         &AppDelegate::gradationDidEndLiveResize},
        {"search moved", &AppDelegate::searchWindow, 2, &AppDelegate::searchDidMove},
        {"search resized", &AppDelegate::searchWindow, 2, &AppDelegate::searchDidEndLiveResize},
    };
    for (const auto &c : cases) {
        launch();
        const QStringList before = windowRows();
        // Five groups of four values. The check is fatal because the loop below writes to entries
        // up to 2 * 4 + 3 = 11.
        ASSERT_EQ(before.size(), 20);
        QWidget *window = d().*c.window;
        window->show();
        const QRectF frame(150, 250, 420, 310);
        placeWindow(window, frame);
        (d().*c.handler)(window);
        // Starts from the rows before the change and replaces just the four of this window,
        // entries 4 to 7 for number 1. Comparing the whole table then shows that the others were
        // left alone.
        QStringList expected = before;
        const QStringList values = texts(modelFrame(window));
        for (int i = 0; i < 4; ++i)
            expected[c.number * 4 + i] = values[i];
        EXPECT_EQ(windowRows(), expected) << c.name;
        // The expected values were read from the window itself, so these checks tie them to the
        // left and bottom edge asked for.
        EXPECT_EQ(values.at(2), QStringLiteral("150")) << c.name;
        EXPECT_EQ(values.at(3), QStringLiteral("250")) << c.name;
    }
}

TEST_F(WindowNotifications, ClosingAFurtherWindowKeepsItsLastFrame)
{
    // A widget's geometry has whole numbers, so the bottom edge of 40.5 is rounded when the window
    // is placed. The frame kept at closing is therefore compared with what the window shows, not
    // with this rectangle.
    const QRectF frame(-300, 40.5, 420, 310);
    d().gradationWindow->show();
    placeWindow(d().gradationWindow, frame);
    // The window was shown directly, without the app's own opening step, so the flag is set by
    // hand for the handler to clear.
    d().isGradationOpen = true;
    d().gradationWillClose(d().gradationWindow);
    const QRectF shown = modelFrame(d().gradationWindow);
    EXPECT_FALSE(d().isGradationOpen);
    // The second member is the y of the bottom edge, as in the stored rows, so the four form a
    // rectangle in the coordinates of modelFrame.
    EXPECT_EQ(QRectF(d().gLeft, d().gTop, d().gWidth, d().gHeight), shown);

    d().searchWindow->show();
    placeWindow(d().searchWindow, frame);
    d().isSearchOpen = true;
    d().searchWillClose(d().searchWindow);
    EXPECT_FALSE(d().isSearchOpen);
    EXPECT_EQ(QRectF(d().sLeft, d().sTop, d().sWidth, d().sHeight), modelFrame(d().searchWindow));
}

// The introduction and countdown windows close with the main window only when they are open.
TEST_F(WindowNotifications, ClosingTheMainWindowClosesWhatIsOpen)
{
    const struct
    {
        bool introductionOpen, countdownRunning;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto &c : cases) {
        launch();
        // Both windows are shown in each round, whatever the flags say. Which of them is still
        // visible afterwards then depends on the flags alone.
        d().introductionWindow->show();
        d().delayWindow4->show();
        d().introductionWindowOpen = c.introductionOpen;
        d().isDelayOpen = c.countdownRunning;
        closeMainWindow();
        EXPECT_FALSE(d().isWindowOpen);
        EXPECT_EQ(d().introductionWindow->isVisible(), !c.introductionOpen)
            << c.introductionOpen << c.countdownRunning;
        EXPECT_EQ(d().delayWindow4->isVisible(), !c.countdownRunning)
            << c.introductionOpen << c.countdownRunning;
        // Closing hides the countdown window but leaves its flag as it was.
        EXPECT_EQ(d().isDelayOpen, c.countdownRunning);
        d().delayWindow4->hide();
    }
}

TEST_F(WindowNotifications, CentresTheMiddleViewBetweenItsNeighbours)
{
    const struct
    {
        // x is the left width plus half of what the middle view leaves of the room. For 800 that
        // is 200 + (800 - 200 - 150 - 300) / 2 = 275. For 600 the room is 250, so the result is
        // 200 - 25 = 175 and the view overlaps each neighbour by 25.
        int parent, left, right, middle, x;
    } cases[] = {
        {800, 200, 150, 300, 275},
        {801, 200, 150, 300, 276}, // 275.5 on whole points
        {600, 200, 150, 300, 175}, // narrower room than the middle view
    };
    // resize() does not go below a widget's minimum size, so without this the small widths of the
    // table might not be reached.
    for (QWidget *view : {d().parentView1, d().leftView1, d().rightView1, d().middleView1})
        view->setMinimumSize(0, 0);
    for (const auto &c : cases) {
        d().parentView1->resize(c.parent, d().parentView1->height());
        d().leftView1->resize(c.left, d().leftView1->height());
        d().rightView1->resize(c.right, d().rightView1->height());
        d().middleView1->resize(c.middle, d().middleView1->height());
        // An x of 3 is none of the expected results, so the position has to come from the call
        // below. The y of 17 must survive it.
        d().middleView1->move(3, 17);
        d().setMiddleViewPostion();
        EXPECT_EQ(d().middleView1->pos(), QPoint(c.x, 17)) << c.parent;
        EXPECT_EQ(d().middleView1->width(), c.middle);
    }
}

// After a resize of the main window the middle view sits centred for the new widths.
TEST_F(WindowNotifications, ResizingTheMainWindowCentresTheMiddleView)
{
    const auto centred = [this] {
        const double x = shell::middleViewX(d().parentView1->width(), d().leftView1->width(),
                                            d().rightView1->width(), d().middleView1->width());
        return d().middleView1->x() == qRound(x);
    };
    const int before = d().parentView1->width();
    d().window->resize(d().window->width() + 300, d().window->height());
    // The centring runs once the resize is through and every view has its new width.
    EXPECT_TRUE(apptest::processUntil([&] {
        // The changed width is part of the condition because the view may still be centred for the
        // old widths at the first poll, which would end the wait too early.
        return d().parentView1->width() != before && centred();
    })) << d().middleView1->x();
}

// The new size reaches the Windows table when the live resize ends.
TEST_F(WindowNotifications, LiveResizeStoresTheFrameAtItsEnd)
{
    const QSizeF before = modelFrame(d().window).size();
    d().window->resize(d().window->width() + 120, d().window->height() + 40);
    // The frame is read again at each poll, so the wait ends when the table holds what the window
    // shows at that moment.
    const auto stored = [this] { return rowsOf(0) == texts(modelFrame(d().window)); };
    EXPECT_TRUE(apptest::processUntil(stored)) << rowsOf(0).join(' ').toStdString();
    // Stored numbers are the texts of floats, so the expected sum is narrowed to float before it
    // is formatted.
    EXPECT_EQ(rowsOf(0).at(0), store::floatText(float(before.width() + 120)));
    EXPECT_EQ(rowsOf(0).at(1), store::floatText(float(before.height() + 40)));
}

} // namespace
