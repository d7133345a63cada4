// The main window on a small screen: 1024 x 768 less a title bar and a panel leaves about
// 1024 x 700 points, and everything of the window must be usable there.
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

TEST(SmallScreen, TheMinimumSizeFitsAndTheLowerPanelStaysInside)
{
    testsupport::freshDataHome();
    apptest::LaunchedApp app;
    ASSERT_TRUE(app.errors.isEmpty());
    AppDelegate &d = app.delegate;
    const QSize minimum = d.window->minimumSizeHint().expandedTo(d.window->minimumSize());
    EXPECT_LE(minimum.width(), 1024);
    EXPECT_LE(minimum.height(), 700);

    const auto runTheLoop = [] {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    };
    runTheLoop(); // on screen: from now on a resize is the user's
    d.window->resize(minimum);
    runTheLoop();
    ASSERT_EQ(d.window->size(), minimum);
    // The three columns side by side inside their panel, none cut and none over another.
    const QRect panel = d.parentView1->rect();
    const QRect left = d.leftView1->geometry();
    const QRect middle = d.middleView1->geometry();
    const QRect right = d.rightView1->geometry();
    for (const QRect &column : {left, middle, right})
        EXPECT_TRUE(panel.contains(column)) << column.x() << " " << column.width();
    EXPECT_LE(left.right(), middle.left());
    EXPECT_LE(middle.right(), right.left());
    for (QWidget *column : {d.leftView1, d.middleView1, d.rightView1}) {
        EXPECT_GE(column->width(), column->minimumSizeHint().width())
            << column->objectName().toStdString();
        EXPECT_GE(column->height(), column->minimumSizeHint().height())
            << column->objectName().toStdString();
    }
    // The whole panel and the status line are inside the window.
    EXPECT_LE(d.parentView1->mapTo(d.window, panel.bottomRight()).y(), minimum.height());
    EXPECT_LE(d.statusLabel1->parentWidget()->mapTo(d.window, QPoint(0, 0)).y()
                  + d.statusLabel1->parentWidget()->height(),
              minimum.height());
}

} // namespace
