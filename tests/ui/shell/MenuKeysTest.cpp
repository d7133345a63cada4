// The menu bar's keys from the application's other windows, typed into the active window and
// delivered by the event loop as the program gets them.
#include "LaunchedApp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class MenuKeys : public apptest::LaunchedTest
{
protected:
    // Makes the window the active one, as a click on it would.
    static void activate(QWidget *window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Types the key into the active window as the window system delivers it: to the window's
    // focused widget, through the shortcut map; then the event loop runs what follows.
    static void type(QKeyCombination key)
    {
        QWidget *active = QApplication::activeWindow();
        ASSERT_TRUE(active && active->windowHandle());
        QTest::keyClick(active->windowHandle(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // A shot that may be taken: an existing destination, a plain name, no countdown.
    void setDestination()
    {
        d().pathControl1->setText(folder.path());
        d().fileField1->setText(QStringLiteral("shot"));
        for (QCheckBox *box : {d().glowButton1, d().clipButton1, d().overrideButton1,
                               d().delayButton1, d().writeButton1})
            box->setChecked(false);
        d().revalidateControls();
    }

    QTemporaryDir folder;
};

// The Quick Tour opens with the focus at the first start; the menu's keys still reach the menu.
TEST_F(MenuKeys, TheMenuKeysActFromTheQuickTour)
{
    ASSERT_TRUE(folder.isValid());
    setDestination();
    ASSERT_TRUE(d().screenshotTake->isEnabled());
    ASSERT_TRUE(d().introductionWindow->isVisible());
    const struct
    {
        const char *name;
        QKeyCombination key;
        QAction *AppDelegate::*item;
    } cases[] = {
        {"quit", Qt::CTRL | Qt::Key_Q, &AppDelegate::appQuit},
        {"take a shot", Qt::CTRL | Qt::Key_T, &AppDelegate::screenshotTake},
        {"choose the destination", Qt::CTRL | Qt::Key_O, &AppDelegate::fileOpen},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        activate(d().introductionWindow);
        QSignalSpy triggered(d().*c.item, &QAction::triggered);
        type(c.key);
        EXPECT_EQ(triggered.count(), 1);
        EXPECT_EQ(QApplication::activeWindow(), d().introductionWindow);
    }
}

// A focused text field keeps its editing keys now that the Edit menu's keys are the
// application's: each key edits the field once, and a paste does not land twice.
TEST_F(MenuKeys, TextFieldsKeepTheirEditingKeys)
{
    QLineEdit *field = d().fileField1;
    activate(d().window);
    field->setFocus();
    field->setText(QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral("xy"));
    type(Qt::CTRL | Qt::Key_A);
    type(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(field->text(), QStringLiteral("xy"));
    type(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
}

} // namespace
