// Paging through the introduction, its texts and badges, the don't-show box and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <cstdlib>

#include "LaunchedApp.h"
#include "shell/Bundle.h"
#include "shell/IntroductionPages.h"
#include "shell/Localized.h"

namespace {

// qRgb() gives alpha 255, so a match with badgeFill() also means the sampled pixel is fully
// opaque.
const QRgb orange = qRgb(255, 128, 0);
const QRgb red = qRgb(255, 0, 0);

// Every test starts from the launched program with the introduction on page 1, clicks its real
// widgets and reads the result back through d().
class Introduction : public apptest::LaunchedTest
{
protected:
    // The base class has to launch first. One pass of the event loop then delivers pending events,
    // so that the tests read settled visibility and sizes.
    void SetUp() override
    {
        LaunchedTest::SetUp();
        QApplication::processEvents();
    }
    // The badge's fill, read where no digit reaches: just inside the top of the disc.
    QRgb badgeFill() const
    {
        const QImage badge = d().countView7->pixmap().toImage();
        // Without a pixmap the result is 0, which is transparent and equals neither orange nor
        // red, so a missing badge fails the comparison. In the 32 pixel badge, x = 16 is the
        // middle column and y = 2 the third row.
        return badge.isNull() ? 0 : badge.pixelColor(16, 2).rgba();
    }
    // click() on a disabled button does nothing, so the clicks stop having an effect once the last
    // page disables the button.
    void forward(int times)
    {
        for (int i = 0; i < times; ++i)
            d().forwardButton7->click();
    }
    void back(int times)
    {
        for (int i = 0; i < times; ++i)
            d().backButton7->click();
    }
    // The General table's value of switch 02, read afresh.
    QString storedSwitch02()
    {
        // populateDB2() refills the list from the database. Clearing it first keeps an old entry
        // from passing for a stored one, and putting the copy back leaves the program's list as
        // the caller had it. Switch 02 is at index 1; a list that is too short gives an empty
        // string, which matches neither "0" nor "1".
        const QStringList kept = d().checkboxArray;
        d().checkboxArray.clear();
        d().populateDB2();
        const QString value = d().checkboxArray.value(1);
        d().checkboxArray = kept;
        return value;
    }
};

TEST_F(Introduction, StartsOnPageOneWithAnOrangeBadge)
{
    EXPECT_EQ(d().introductionPage, 1);
    EXPECT_TRUE(d().introductionWindow->isVisible());
    EXPECT_EQ(badgeFill(), orange);
    const QImage badge = d().countView7->pixmap().toImage();
    EXPECT_EQ(badge.size(), QSize(32, 32));
    // The corner lies outside the disc and must stay transparent, or the badge would show as a
    // square.
    EXPECT_EQ(qAlpha(badge.pixel(0, 0)), 0);
    EXPECT_EQ(d().introductionLabel7->text(),
              localized(QStringLiteral("introductionDescript1")).arg(d().appName));
}

TEST_F(Introduction, WindowKeepsItsSizeAndTheBadgeSitsBesideTheFirstLine)
{
    QWidget *window = d().introductionWindow;
    const QSize size = window->size();
    // Equal minimum and maximum sizes are what fix the window: the larger resize() below is
    // clamped back to them.
    EXPECT_EQ(window->minimumSize(), size);
    EXPECT_EQ(window->maximumSize(), size);
    window->resize(size + QSize(200, 300));
    QApplication::processEvents();
    EXPECT_EQ(window->size(), size);

    // The orange strip down the left side is drawn once for the window's height: it reaches
    // the top and the bottom.
    const QImage shown = window->grab().toImage();
    for (const int y : {0, size.height() / 2, size.height() - 1}) {
        const QColor strip = shown.pixelColor(4, y);
        EXPECT_EQ(strip.red(), 255) << y;
        // The strip is a lighter orange than the badge, whose green is 128, so it is checked by
        // ranges and not against the constant above.
        EXPECT_GT(strip.green(), 150) << y;
        EXPECT_LT(strip.blue(), 20) << y;
    }

    // The badge stands left of the text, level with its first line.
    const QRect badge(d().countView7->mapTo(window, QPoint()), d().countView7->size());
    const QRect text(d().introductionLabel7->mapTo(window, QPoint()),
                     d().introductionLabel7->size());
    const int firstLine = d().introductionLabel7->fontMetrics().height();
    EXPECT_LT(badge.right(), text.left());
    // The tops may differ by half a line: with a line height of 17, by 17 / 2 = 8 pixels.
    EXPECT_LE(std::abs(badge.top() - text.top()), firstLine / 2)
        << "badge top " << badge.top() << ", text top " << text.top();
    EXPECT_GE(badge.bottom(), text.top() + firstLine);

    // A window that cannot grow must hold every page's text whole.
    for (qint64 page = 1; page <= 20; ++page) {
        QApplication::processEvents();
        const QLabel *label = d().introductionLabel7;
        const int needed = label->heightForWidth(label->width());
        // heightForWidth() can answer -1 for "no such height", which would satisfy the upper bound
        // below, so the value must be positive first.
        EXPECT_GT(needed, 0) << "page " << page;
        EXPECT_LE(needed, label->height()) << "page " << page;
        d().forwardButton7->click();
    }
}

TEST_F(Introduction, PagingThroughBothEnds)
{
    // One row of clicks and the state expected after them.
    struct Step
    {
        int forward, back; // clicks, in this order
        qint64 page;
        QRgb fill;
        bool backEnabled, forwardEnabled;
    };
    // The rows build on each other, since the window is never reset: 1 + 1 = 2, + 17 = 19, + 1 =
    // 20, - 1 = 19, - 17 = 2, - 1 = 1, + 1 = 2. A row inserted or removed shifts the pages of all
    // rows after it.
    const Step steps[] = {
        {1, 0, 2, orange, true, true}, // forward from 1
        {17, 0, 19, orange, true, true}, // in between: the buttons stay
        {1, 0, 20, red, true, false}, // forward from 19
        {0, 1, 19, orange, true, true}, // back from 20
        {0, 17, 2, orange, true, true},  {0, 1, 1, red, false, true}, // back from 2
        {1, 0, 2, orange, true, true},
    };
    for (const Step &s : steps) {
        forward(s.forward);
        back(s.back);
        const auto row = shell::introductionPage(s.page);
        ASSERT_TRUE(row);
        EXPECT_EQ(d().introductionPage, s.page);
        EXPECT_EQ(badgeFill(), s.fill) << "page " << s.page;
        EXPECT_EQ(d().backButton7->isEnabled(), s.backEnabled) << "page " << s.page;
        EXPECT_EQ(d().forwardButton7->isEnabled(), s.forwardEnabled) << "page " << s.page;
        // QImage equality also compares the pixel format, so both sides are brought to the same
        // one.
        EXPECT_EQ(d().introView7->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  shell::bundleImage(row->picture).convertToFormat(QImage::Format_RGB32))
            << "page " << s.page;
    }
}

TEST_F(Introduction, ButtonsAtTheEndsChangeNothing)
{
    // The interface file may leave the button enabled at an end.
    d().backButton7->setEnabled(true);
    // A pixmap's cache key changes when it is replaced or repainted, even with the same picture,
    // so equal keys show that the page was not drawn again.
    const qint64 before = d().introView7->pixmap().cacheKey();
    const qint64 badgeBefore = d().countView7->pixmap().cacheKey();
    d().backButton7->click();
    EXPECT_EQ(d().introductionPage, 1);
    EXPECT_EQ(d().countView7->pixmap().cacheKey(), badgeBefore);
    EXPECT_EQ(d().introView7->pixmap().cacheKey(), before);
    EXPECT_TRUE(d().backButton7->isEnabled());

    forward(19);
    ASSERT_EQ(d().introductionPage, 20);
    d().forwardButton7->setEnabled(true);
    const qint64 last = d().countView7->pixmap().cacheKey();
    // The slot is called directly here, so the check does not depend on the button passing the
    // click on.
    d().forward7Clicked(d().forwardButton7);
    EXPECT_EQ(d().introductionPage, 20);
    EXPECT_EQ(d().countView7->pixmap().cacheKey(), last);
    EXPECT_EQ(badgeFill(), red);
}

TEST_F(Introduction, PageTextsTakeTheNameWhereTheirPageSaysSo)
{
    // The name carries a marker of its own. arg() does not rescan what it inserts, so the %2 must
    // arrive on the page unchanged. Page 1 was filled in before the name changed, which is why the
    // loop starts at 2.
    d().appName = QStringLiteral("Shot%2App");
    for (qint64 page = 2; page <= 20; ++page) {
        forward(1);
        const auto row = shell::introductionPage(page);
        ASSERT_TRUE(row);
        const QString raw = localized(row->textKey);
        const QString shown = d().introductionLabel7->text();
        if (row->nameArguments == 0) {
            EXPECT_EQ(shown, raw) << "page " << page;
            continue;
        }
        EXPECT_EQ(shown.count(d().appName), raw.count(QStringLiteral("%1"))) << "page " << page;
        // Without this, a row that announces a name but whose text has no %1 would pass above as 0
        // == 0.
        EXPECT_GE(shown.count(d().appName), 1) << "page " << page;
        EXPECT_FALSE(shown.contains(QStringLiteral("%1"))) << "page " << page;
    }
}

TEST_F(Introduction, PercentSignsOfAPlainPageAreShownAsWritten)
{
    forward(3);
    ASSERT_EQ(d().introductionPage, 4);
    EXPECT_TRUE(d().introductionLabel7->text().contains(QStringLiteral("100%")));
    EXPECT_EQ(d().introductionLabel7->text(), localized(QStringLiteral("introductionDescript4")));
}

TEST_F(Introduction, DontShowBoxStoresSwitch02AndSetsThePreferencesBox)
{
    const QString inMemory = d().checkboxArray.value(1);
    ASSERT_EQ(storedSwitch02(), QStringLiteral("0"));

    d().noshowButton7->click();
    ASSERT_TRUE(d().noshowButton7->isChecked());
    EXPECT_TRUE(d().generalCheckbox02p->isChecked());
    EXPECT_EQ(storedSwitch02(), QStringLiteral("1"));
    // The click writes to the database only; the list in memory keeps its old value, which is why
    // storedSwitch02() has to read afresh.
    EXPECT_EQ(d().checkboxArray.value(1), inMemory);

    d().noshowButton7->click();
    EXPECT_FALSE(d().generalCheckbox02p->isChecked());
    EXPECT_EQ(storedSwitch02(), QStringLiteral("0"));

    // A box in the mixed state counts as off.
    d().generalCheckbox02p->setChecked(true);
    d().noshowButton7->setTristate(true);
    // isChecked() is true for a partly checked box, so the slot has to tell this state apart from
    // a full check. Setting the state in code emits no clicked(), hence the direct call.
    d().noshowButton7->setCheckState(Qt::PartiallyChecked);
    d().dontshowClicked(d().noshowButton7);
    EXPECT_FALSE(d().generalCheckbox02p->isChecked());
    EXPECT_EQ(storedSwitch02(), QStringLiteral("0"));
}

TEST_F(Introduction, DontShowBoxWithoutTheDatabaseStillSetsTheBoxes)
{
    // With the file gone the value cannot be stored, but both boxes must still follow the click.
    QFile::remove(d().filePath2());
    d().noshowButton7->click();
    EXPECT_TRUE(d().generalCheckbox02p->isChecked());
    EXPECT_TRUE(d().noshowButton7->isChecked());
}

TEST_F(Introduction, ClosingEnablesTheQuickTourAndKeepsThePage)
{
    ASSERT_FALSE(d().appQuicktour->isEnabled());
    forward(19);
    const qint64 badge = d().countView7->pixmap().cacheKey();
    d().introductionWindow->close();
    EXPECT_FALSE(d().introductionWindow->isVisible());
    EXPECT_TRUE(d().appQuicktour->isEnabled());
    // The flag stays set after closing, so it does not tell whether the window is visible at the
    // moment.
    EXPECT_TRUE(d().introductionWindowOpen);

    // trigger() has no effect on a disabled action, so reopening relies on the closing having
    // enabled it.
    d().appQuicktour->trigger();
    EXPECT_TRUE(d().introductionWindow->isVisible());
    EXPECT_EQ(d().introductionPage, 20);
    EXPECT_EQ(d().countView7->pixmap().cacheKey(), badge);
    EXPECT_EQ(badgeFill(), red);
    EXPECT_FALSE(d().forwardButton7->isEnabled());
}

TEST_F(Introduction, ClosingWhileTheMenuIsFrozenEnablesTheQuickTourAfterwards)
{
    // The quick tour is still disabled when the status is saved. Loading it after the close must
    // not bring that old state back.
    d().saveMenuStatus();
    d().introductionWindow->close();
    d().loadMenuStatus();
    EXPECT_TRUE(d().appQuicktour->isEnabled());
}

} // namespace
