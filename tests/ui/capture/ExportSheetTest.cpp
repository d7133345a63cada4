// The export sheet: what it opens with, its controls, Cancel and Next, the save panel of the
// chosen format and the progress sheet.
#include "LaunchedApp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "shell/Localized.h"
#include "store/StoreDialogs.h"

#include <gtest/gtest.h>

using apptest::waitFor;

namespace {

// Drives the export flow by calling the delegate's handlers directly: FileExport1 opens the sheet,
// then cancel3Clicked or next3Clicked ends it. Stored settings enter through preferenceArray, and
// the save panel is scripted: answers are queued in saveAnswers before the click, and the requests
// are read back from saveAsked. The sheet's content, accessoryView3, is reused by later sheets and
// leaves a closed one only after a while, so several checks wait for it.
class ExportSheet : public apptest::LaunchedTest
{
protected:
    void SetUp() override
    {
        LaunchedTest::SetUp();
        // The tests write slots 1 to 3 by index, which needs the entries to exist; padding keeps
        // whatever is already stored.
        while (d().preferenceArray.size() < 5)
            d().preferenceArray << QString();
    }
    void setSlots(const QString &format, const QString &quality)
    {
        d().preferenceArray[2] = format;
        d().preferenceArray[3] = quality;
    }
    // The sheet's content is back out of every sheet window.
    bool contentTakenOut() { return d().accessoryView3->parentWidget() == nullptr; }
};

// Counts the progress sheets shown (by their text) from now on.
class ProgressWatcher : public QObject
{
public:
    // A filter on the application object sees the events of every object in its thread, so a sheet
    // created later is counted without the test having a pointer to it.
    ProgressWatcher() { qApp->installEventFilter(this); }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }
    int shown = 0;
    int visibleNow() const
    {
        int count = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            count += w->isVisible() && isProgress(w) ? 1 : 0;
        return count;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // The isWidgetType() test comes first because it makes the static_cast valid.
        if (event->type() == QEvent::Show && object->isWidgetType()
            && isProgress(static_cast<QWidget *>(object)))
            ++shown;
        // Returning true would swallow the event and keep it from its widget.
        return false;
    }

private:
    static bool isProgress(QWidget *w)
    {
        // A dialog counts only if it holds a progress bar and its first label has the saving text,
        // which keeps other dialogs out of the count.
        if (!qobject_cast<QDialog *>(w) || !w->findChild<QProgressBar *>())
            return false;
        const auto *label = w->findChild<QLabel *>();
        return label && label->text() == localized(QStringLiteral("exportImageSavingNewImage"));
    }
};

} // namespace

TEST_F(ExportSheet, OpensWithTheStoredFormatAndQuality)
{
    struct Case
    {
        QString format, quality;
        int selected;
        bool sliderOn;
        int slider;
        const char *label;
    };
    // A stored format is the popup index plus one: "3" selects index 2. Empty, "0" and unusable
    // formats select index 4. For the quality, empty or "0" gives 85, "250" is held at 100 and "x"
    // ends at 5.
    const Case cases[] = {
        {QString(), QString(), 4, false, 85, "85%"},
        {QStringLiteral("0"), QStringLiteral("0"), 4, false, 85, "85%"},
        {QStringLiteral("3"), QStringLiteral("50"), 2, true, 50, "50%"},
        {QStringLiteral("4"), QStringLiteral("70"), 3, true, 70, "70%"},
        {QStringLiteral("6"), QStringLiteral("100"), 5, false, 100, "100%"},
        // Damaged slots: a format beyond the list is PNG; the label shows what the slider holds.
        {QStringLiteral("9"), QStringLiteral("250"), 4, false, 100, "100%"},
        {QStringLiteral("x"), QStringLiteral("x"), 4, false, 5, "5%"},
    };
    for (const Case &k : cases) {
        // Run again for each case, since the loop never closes its sheet and FileExport1 changes
        // nothing while one is open.
        SetUp();
        // The slots must be set before the sheet opens, as it takes its format and quality from
        // them at that moment.
        setSlots(k.format, k.quality);
        d().FileExport1();
        ASSERT_TRUE(d().isExportOpen) << k.format.toStdString();
        ASSERT_TRUE(d().exportSheet);
        EXPECT_TRUE(d().exportSheet->isVisible());
        EXPECT_EQ(d().exportSheet->windowModality(), Qt::WindowModal);
        EXPECT_EQ(d().exportSheet->size(), QSize(298, 220));
        EXPECT_EQ(d().exportPopup3->currentIndex(), k.selected) << k.format.toStdString();
        EXPECT_EQ(d().compressSlider3->isEnabled(), k.sliderOn) << k.format.toStdString();
        EXPECT_EQ(d().compressSlider3->value(), k.slider) << k.quality.toStdString();
        EXPECT_EQ(d().compressLabel3->text(), QLatin1String(k.label)) << k.quality.toStdString();
        EXPECT_FALSE(d().appPreferences->isEnabled()); // the menu is frozen
    }
}

TEST_F(ExportSheet, ControlsFollowTheUser)
{
    d().FileExport1();
    for (int index = 0; index < 6; ++index) {
        d().exportPopup3->setCurrentIndex(index);
        // Setting the index from code is not a user activation, so the handler is called by hand.
        d().export3Selected(d().exportPopup3);
        EXPECT_EQ(d().compressSlider3->isEnabled(), index == 2 || index == 3) << index;
    }
    d().compressSlider3->setValue(35);
    d().compress3Changed(d().compressSlider3);
    EXPECT_EQ(d().compressLabel3->text(), QStringLiteral("35%"));

    // A second opening while the sheet is up changes nothing.
    const QDialog *sheet = d().exportSheet;
    d().exportPopup3->setCurrentIndex(1);
    d().FileExport1();
    EXPECT_EQ(d().exportSheet, sheet);
    EXPECT_EQ(d().exportPopup3->currentIndex(), 1);
    EXPECT_EQ(d().compressLabel3->text(), QStringLiteral("35%"));
}

TEST_F(ExportSheet, CancelClosesRestoresTheMenuAndChangesNothing)
{
    // Taken before the sheet opens, because opening it freezes menu items.
    const QList<bool> before = app->frozenItemStates();
    const QStringList preferences = d().preferenceArray;
    d().FileExport1();
    d().cancel3Clicked(d().cancelButton3);
    EXPECT_FALSE(d().isExportOpen);
    EXPECT_FALSE(d().exportSheet && d().exportSheet->isVisible());
    EXPECT_EQ(app->frozenItemStates(), before);
    EXPECT_TRUE(waitFor([&] { return contentTakenOut(); }));
    EXPECT_TRUE(app->captureDialogs->saveAsked.isEmpty());
    EXPECT_EQ(d().preferenceArray, preferences);

    // Opened again at once: the new sheet keeps its content when the old one is taken apart.
    d().FileExport1();
    // Closing and reopening with no event loop in between leaves the first sheet's clean-up still
    // to come while the second one already holds the content.
    d().cancel3Clicked(d().cancelButton3);
    d().FileExport1();
    // Gives that late clean-up time to run; checked at once, the content would be in place whether
    // or not the clean-up later pulled it out.
    QTest::qWait(700);
    ASSERT_TRUE(d().exportSheet);
    EXPECT_TRUE(d().exportSheet->isVisible());
    EXPECT_EQ(d().accessoryView3->parentWidget(), d().exportView.data());
    EXPECT_TRUE(d().accessoryView3->isVisibleTo(d().exportSheet));
    d().cancel3Clicked(d().cancelButton3);
}

TEST_F(ExportSheet, NextOpensTheSavePanelOfTheFormatThenTheProgressSheet)
{
    QTemporaryDir exportFolder;
    struct Case
    {
        int format;
        const char *extension;
        QString slot1;
        QString start;
    };
    ProgressWatcher progress;
    // The start folder is slot 1 only if that folder exists. Empty, "0" and the never created
    // "gone" all fall back to the documents folder.
    const Case cases[] = {
        {5, "tif", exportFolder.path(), exportFolder.path()},
        {0, "bmp", QString(), store::documentsFolder()},
        {2, "jpg", QStringLiteral("0"), store::documentsFolder()},
        {3, "jp2", exportFolder.filePath(QStringLiteral("gone")), store::documentsFolder()},
    };
    for (const Case &k : cases) {
        d().preferenceArray[1] = k.slot1;
        const QString target = exportFolder.filePath(QStringLiteral("picture.") + k.extension);
        app->captureDialogs->saveAnswers.push_back(target);
        d().FileExport1();
        d().exportPopup3->setCurrentIndex(k.format);
        d().next3Clicked(d().nextButton3);
        EXPECT_FALSE(d().isExportOpen);
        // Half a second later: the save panel of that format.
        ASSERT_TRUE(waitFor([&] { return !app->captureDialogs->saveAsked.isEmpty(); }))
            << k.extension;
        // Taking the request out empties the list, so the wait in the next pass cannot end on an
        // old request.
        const auto asked = app->captureDialogs->saveAsked.takeFirst();
        EXPECT_EQ(asked.types, QStringList {QLatin1String(k.extension)});
        EXPECT_EQ(asked.startFolder, k.start) << k.extension;
        EXPECT_EQ(asked.title, localized(QStringLiteral("exportImageTitle")));
        EXPECT_EQ(asked.message, localized(QStringLiteral("exportImageSelectFilePath")));
        EXPECT_EQ(asked.defaultName, localized(QStringLiteral("exportImageUntitleFileName")));
        EXPECT_TRUE(contentTakenOut());

        // The progress sheet came up with its text and closes by itself; nothing is written.
        EXPECT_TRUE(waitFor([&] { return progress.shown > 0 && progress.visibleNow() == 0; }))
            << k.extension;
        // The watcher outlives the pass, so its count starts again from zero for the next format.
        progress.shown = 0;
        EXPECT_FALSE(QFileInfo::exists(target)) << k.extension;
    }
}

TEST_F(ExportSheet, CancelInTheSavePanelEndsTheFlow)
{
    // An empty optional is the answer of a cancelled panel.
    app->captureDialogs->saveAnswers.push_back(std::nullopt);
    d().FileExport1();
    d().exportPopup3->setCurrentIndex(4);
    d().next3Clicked(d().nextButton3);
    ASSERT_TRUE(waitFor([&] { return !app->captureDialogs->saveAsked.isEmpty(); }));
    const auto anyDialog = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog *>(w))
                return true;
        return false;
    };
    // Any visible dialog fails this, so neither the export sheet nor a progress sheet may be up
    // after the cancel.
    EXPECT_FALSE(anyDialog());
    EXPECT_FALSE(d().isExportOpen);
}
