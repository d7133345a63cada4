// The whole start-up on a fresh data folder, and the choices it fills.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>

#include "AppDelegate.h"
#include "TestSupport.h"
#include "shell/Localized.h"

namespace {

// Launches a new AppDelegate on a fresh data folder before each test, then reads its members to
// see what the launch left in the widgets. The fixture holds the delegate by value, so no test
// sees the widgets of another. itemTexts turns a combo box into a list of strings, so that a whole
// pop-up can be compared in one expectation. Texts that depend on the language are expected
// through localized with their key, while formats, percentages and sizes are written out in full.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

class Startup : public ::testing::Test
{
protected:
    // The delegate is a member, so its constructor has run before SetUp swaps the data folder. The
    // folder must still be replaced before the interface loads and the launch steps run, or they
    // would work on the data of an earlier test.
    void SetUp() override
    {
        testsupport::freshDataHome();
        const QStringList errors = delegate.loadInterface();
        // A fatal failure in SetUp keeps googletest from running the test body, so an interface
        // that did not load is reported with its messages and the tests never touch its widgets.
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        delegate.applicationWillFinishLaunching();
        delegate.applicationDidFinishLaunching();
    }

    AppDelegate delegate;
};

TEST_F(Startup, RunsToTheEndAndMarksTheWindowOpen)
{
    EXPECT_TRUE(delegate.isWindowOpen);
    EXPECT_EQ(delegate.appName, QStringLiteral("PointerShot"));
    EXPECT_EQ(delegate.window->windowTitle(), delegate.appName);
    EXPECT_EQ(delegate.appVersion, QStringLiteral(POINTERSHOT_VERSION));
    EXPECT_EQ(delegate.introductionPage, 1);
    EXPECT_EQ(delegate.tabView1p->currentIndex(), 0);
    EXPECT_EQ(delegate.appQuicktour->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(delegate.applicationShouldTerminateAfterLastWindowClosed());
}

TEST_F(Startup, FillsTheCountdownFormatAndQualityChoices)
{
    ASSERT_EQ(delegate.delayPButton1->count(), 30);
    // Item i stands for i + 1 seconds, so index 4 is five seconds and the last index, 29, is
    // thirty.
    EXPECT_EQ(delegate.delayPButton1->currentIndex(), 4);
    EXPECT_EQ(delegate.delayPButton1->currentText(), localized(QStringLiteral("delaySec5")));
    EXPECT_EQ(delegate.delayPButton1->itemText(0), localized(QStringLiteral("delaySec1")));
    EXPECT_EQ(delegate.delayPButton1->itemText(29), localized(QStringLiteral("delaySec30")));

    EXPECT_EQ(itemTexts(delegate.formatPButton1),
              QStringList({"BMP (.bmp)", "GIF (.gif)", "JPEG (.jpg)", "JPEG 2000 (.jp2)",
                           "PNG (.png)", "TIFF (.tif)"}));
    EXPECT_EQ(delegate.formatPButton1->currentIndex(), 0);

    const QStringList quality = itemTexts(delegate.compressPButton1);
    // Item i reads 100 - 5 * i percent: item 1 is 95% and item 19 is 5%. The size check is fatal
    // because first() and last() need a list with entries.
    ASSERT_EQ(quality.size(), 20);
    EXPECT_EQ(quality.first(), QStringLiteral("100%"));
    EXPECT_EQ(quality.at(1), QStringLiteral("95%"));
    EXPECT_EQ(quality.last(), QStringLiteral("5%"));
    EXPECT_EQ(delegate.compressPButton1->currentIndex(), 0);
}

// The lists join the combo boxes without changing the texts they show.
TEST_F(Startup, FillsTheSizeListsAndKeepsTheirTexts)
{
    struct Case
    {
        QComboBox *box;
        QStringList items;
        QString text;
    };
    const Case cases[] = {
        {delegate.sizeCombobox1a,
         {"24", "32", "48", "64", "72", "90", "120", "128", "144", "180", "256", "512"},
         "24"},
        {delegate.sizeCombobox1b,
         {"0.0", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0", "11.0",
          "12.0", "13.0", "14.0", "15.0"},
         "0.0"},
        {delegate.sizeCombobox1c,
         {"0.0", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0"},
         "0.0"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(itemTexts(c.box), c.items) << c.box->objectName().toStdString();
        EXPECT_EQ(c.box->currentText(), c.text) << c.box->objectName().toStdString();
    }
}

TEST_F(Startup, PositionLabelShowsZeroBeforeThePointerIsSeen)
{
    delegate.moniterMousePosition();
    EXPECT_EQ(delegate.positionLabel1->text(), QStringLiteral("0.0 x 0.0"));
    // The location is set by hand in place of a pointer event. One decimal is kept, so 78.04 reads
    // 78.0, and the minus sign stays.
    delegate.mouseLocation = QPointF(-250, 78.04);
    delegate.moniterMousePosition();
    EXPECT_EQ(delegate.positionLabel1->text(), QStringLiteral("-250.0 x 78.0"));
}

TEST_F(Startup, IntroductionShowsItsFirstPageText)
{
    const QString text = delegate.introductionLabel7->text();
    EXPECT_EQ(text, localized(QStringLiteral("introductionDescript1")).arg(delegate.appName));
    // A "%1" left in the text would mean that the format was shown without the app name put in.
    EXPECT_FALSE(text.contains(QLatin1String("%1")));
}

} // namespace
