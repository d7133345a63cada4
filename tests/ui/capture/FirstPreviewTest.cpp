// The first preview fits the pane the main window shows once the start-up is over.
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include "views/displayView.h"

#include <gtest/gtest.h>

#include <memory>

using apptest::LaunchedApp;

namespace {

// Lets the event loop run as the program's does after the start-up: the window is shown and
// every pending layout has been carried out.
void runEventLoop(QWidget *window)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

TEST(FirstPreview, FitsThePaneTheWindowShows)
{
    // Without a destination the path's warning image shows, with one it is hidden: the layout
    // differs.
    for (const bool storedDestination : {false, true}) {
        testsupport::freshDataHome();
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (storedDestination) {
            LaunchedApp first;
            ASSERT_TRUE(first.errors.isEmpty());
            first.dialogs->folderAnswers.push_back(folder.path());
            first.delegate.selectDestination();
        }
        LaunchedApp app;
        ASSERT_TRUE(app.errors.isEmpty()) << app.errors.join(QLatin1Char('\n')).toStdString();
        runEventLoop(app.delegate.window);

        const displayView *pane = app.delegate.displayview;
        ASSERT_GT(pane->width(), pane->height()) << storedDestination;
        // A pane wider than high shows a picture of its own size (black bars included), so
        // nothing is cut at its edges.
        const Picture &shown = pane->myImage();
        ASSERT_FALSE(shown.isNull()) << storedDestination;
        EXPECT_EQ(shown.size.width(), pane->width()) << storedDestination;
        EXPECT_EQ(shown.size.height(), pane->height()) << storedDestination;
        EXPECT_EQ(shown.image.width(), pane->width()) << storedDestination;
        EXPECT_EQ(shown.image.height(), pane->height()) << storedDestination;
    }
}

} // namespace
