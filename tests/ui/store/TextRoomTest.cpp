// Room for the texts a new user reads first: every pop-up of the main window and of the
// preferences sheet as wide as its longest item, every control of the sheet at its natural
// height, and an About box wide enough for its title.
#include "LaunchedApp.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

using apptest::LaunchedApp;

namespace {

void runTheLoop()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// The width a pop-up needs to show its widest item whole: the text in the pop-up's own font,
// with the item's icon, inside the frame and arrow the style puts around a pop-up's contents.
int neededWidth(const QComboBox *box)
{
    const QFontMetrics metrics(box->font());
    int contents = 0;
    for (int i = 0; i < box->count(); ++i) {
        int width = metrics.horizontalAdvance(box->itemText(i));
        if (!box->itemIcon(i).isNull())
            width += box->iconSize().width() + 4;
        contents = std::max(contents, width);
    }
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QSize inside(contents, metrics.height());
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, inside, box).width();
}

std::string nameOf(const QWidget *widget)
{
    return widget->objectName().toStdString();
}

class TextRoom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::freshDataHome();
        app = std::make_unique<LaunchedApp>();
        ASSERT_TRUE(app->errors.isEmpty()) << app->errors.join(QLatin1Char('\n')).toStdString();
        runTheLoop();
    }
    AppDelegate &d() { return app->delegate; }

    void expectPopupsFit(const QWidget *window)
    {
        const QList<QComboBox *> boxes = window->findChildren<QComboBox *>();
        ASSERT_FALSE(boxes.isEmpty());
        for (const QComboBox *box : boxes) {
            if (!box->isVisible() || box->count() == 0)
                continue;
            EXPECT_GE(box->width(), neededWidth(box)) << nameOf(box);
        }
    }

    std::unique_ptr<LaunchedApp> app;
};

TEST_F(TextRoom, EveryPopupOfTheMainWindowShowsItsLongestItem)
{
    // As it starts and at the smallest size it lets itself be made, on a 1024 x 768 screen.
    expectPopupsFit(d().window);
    d().window->resize(d().window->minimumSizeHint().expandedTo(d().window->minimumSize()));
    runTheLoop();
    EXPECT_LE(d().window->width(), 1024);
    expectPopupsFit(d().window);
}

TEST_F(TextRoom, EveryControlOfThePreferencesSheetHasItsNaturalSize)
{
    d().openPreferences();
    ASSERT_TRUE(d().preferenceSheet);
    runTheLoop();
    expectPopupsFit(d().preferenceSheet);
    for (int tab = 0; tab < d().tabView1p->count(); ++tab) {
        d().tabView1p->setCurrentIndex(tab);
        runTheLoop();
        const QList<QWidget *> controls = d().tabView1p->widget(tab)->findChildren<QWidget *>();
        int checked = 0;
        for (const QWidget *control : controls) {
            if (!control->isVisible()
                || !(qobject_cast<const QAbstractButton *>(control)
                     || qobject_cast<const QComboBox *>(control)
                     || qobject_cast<const QLineEdit *>(control)
                     || qobject_cast<const QLabel *>(control)
                     || qobject_cast<const QSlider *>(control))
                || qobject_cast<const QLineEdit *>(control->parentWidget())) {
                continue;
            }
            ++checked;
            const QSize hint = control->sizeHint();
            const int height = control->hasHeightForWidth()
                ? control->heightForWidth(control->width())
                : hint.height();
            EXPECT_GE(control->height(), height) << nameOf(control);
            // Fields and sliders stretch and elide; the rest show their whole text.
            const bool stretches = qobject_cast<const QLineEdit *>(control)
                || qobject_cast<const QSlider *>(control) || control->hasHeightForWidth();
            EXPECT_GE(control->width(),
                      stretches ? control->minimumSizeHint().width() : hint.width())
                << nameOf(control);
        }
        EXPECT_GT(checked, 0) << tab;
    }
    d().close1pClicked(nullptr);
}

TEST_F(TextRoom, TheAboutBoxIsWideEnoughForItsTitle)
{
    // Measured from the event loop, whether the box runs one of its own or not.
    QString title;
    int width = -1, needed = 0;
    bool hasText = false;
    QTimer::singleShot(0, d().window, [&] {
        QWidget *about = QApplication::activeModalWidget();
        if (!about || about == d().window)
            return;
        title = about->windowTitle();
        width = about->width();
        hasText = about->findChild<QLabel *>() != nullptr;
        // A title bar holds the title in a bold face, the window's icon and three buttons
        // about as wide as the bar is high.
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        const int bar = about->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, about);
        needed = QFontMetrics(titleFont).horizontalAdvance(title) + 4 * bar;
        about->close();
    });
    d().appAbout->trigger();
    runTheLoop();
    EXPECT_EQ(title, d().appName);
    EXPECT_TRUE(hasText);
    EXPECT_GE(width, needed);
}

} // namespace
