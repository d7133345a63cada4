// The export sheet: what it opens with, its controls, Cancel and Next, the save panel of the
// chosen format and the progress sheet.
#include "SavingApp.h"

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

using savingtest::waitFor;

namespace {

class ExportSheet : public savingtest::SavingTest
{
protected:
    void SetUp() override
    {
        SavingTest::SetUp();
        while (c().preferenceArray.size() < 5)
            c().preferenceArray << QString();
    }
    void setSlots(const QString &format, const QString &quality)
    {
        c().preferenceArray[2] = format;
        c().preferenceArray[3] = quality;
    }
    // The sheet's content is back out of every sheet window.
    bool contentTakenOut() { return c().accessoryView3->parentWidget() == nullptr; }
};

// Counts the progress sheets shown (by their text) from now on.
class ProgressWatcher : public QObject
{
public:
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
        if (event->type() == QEvent::Show && object->isWidgetType()
            && isProgress(static_cast<QWidget *>(object)))
            ++shown;
        return false;
    }

private:
    static bool isProgress(QWidget *w)
    {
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
        SetUp();
        setSlots(k.format, k.quality);
        c().FileExport1();
        ASSERT_TRUE(c().isExportOpen) << k.format.toStdString();
        ASSERT_TRUE(c().exportSheet);
        EXPECT_TRUE(c().exportSheet->isVisible());
        EXPECT_EQ(c().exportSheet->windowModality(), Qt::WindowModal);
        EXPECT_EQ(c().exportSheet->size(), QSize(298, 220));
        EXPECT_EQ(c().exportPopup3->currentIndex(), k.selected) << k.format.toStdString();
        EXPECT_EQ(c().compressSlider3->isEnabled(), k.sliderOn) << k.format.toStdString();
        EXPECT_EQ(c().compressSlider3->value(), k.slider) << k.quality.toStdString();
        EXPECT_EQ(c().compressLabel3->text(), QLatin1String(k.label)) << k.quality.toStdString();
        EXPECT_FALSE(c().appPreferences->isEnabled()); // the menu is frozen
    }
}

TEST_F(ExportSheet, ControlsFollowTheUser)
{
    c().FileExport1();
    for (int index = 0; index < 6; ++index) {
        c().exportPopup3->setCurrentIndex(index);
        c().export3Selected(c().exportPopup3);
        EXPECT_EQ(c().compressSlider3->isEnabled(), index == 2 || index == 3) << index;
    }
    c().compressSlider3->setValue(35);
    c().compress3Changed(c().compressSlider3);
    EXPECT_EQ(c().compressLabel3->text(), QStringLiteral("35%"));

    // A second opening while the sheet is up changes nothing.
    const QDialog *sheet = c().exportSheet;
    c().exportPopup3->setCurrentIndex(1);
    c().FileExport1();
    EXPECT_EQ(c().exportSheet, sheet);
    EXPECT_EQ(c().exportPopup3->currentIndex(), 1);
    EXPECT_EQ(c().compressLabel3->text(), QStringLiteral("35%"));
}

TEST_F(ExportSheet, CancelClosesRestoresTheMenuAndChangesNothing)
{
    const QList<bool> before = app->frozenItemStates();
    const QStringList preferences = c().preferenceArray;
    c().FileExport1();
    c().cancel3Clicked(c().cancelButton3);
    EXPECT_FALSE(c().isExportOpen);
    EXPECT_FALSE(c().exportSheet && c().exportSheet->isVisible());
    EXPECT_EQ(app->frozenItemStates(), before);
    EXPECT_TRUE(waitFor([&] { return contentTakenOut(); }));
    EXPECT_TRUE(app->captureDialogs->saveAsked.isEmpty());
    EXPECT_EQ(c().preferenceArray, preferences);

    // Opened again at once: the new sheet keeps its content when the old one is taken apart.
    c().FileExport1();
    c().cancel3Clicked(c().cancelButton3);
    c().FileExport1();
    QTest::qWait(700);
    ASSERT_TRUE(c().exportSheet);
    EXPECT_TRUE(c().exportSheet->isVisible());
    EXPECT_EQ(c().accessoryView3->parentWidget(), c().exportView.data());
    EXPECT_TRUE(c().accessoryView3->isVisibleTo(c().exportSheet));
    c().cancel3Clicked(c().cancelButton3);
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
    const Case cases[] = {
        {5, "tif", exportFolder.path(), exportFolder.path()},
        {0, "bmp", QString(), store::documentsFolder()},
        {2, "jpg", QStringLiteral("0"), store::documentsFolder()},
        {3, "jp2", exportFolder.filePath(QStringLiteral("gone")), store::documentsFolder()},
    };
    for (const Case &k : cases) {
        c().preferenceArray[1] = k.slot1;
        const QString target = exportFolder.filePath(QStringLiteral("picture.") + k.extension);
        app->captureDialogs->saveAnswers.push_back(target);
        c().FileExport1();
        c().exportPopup3->setCurrentIndex(k.format);
        c().next3Clicked(c().nextButton3);
        EXPECT_FALSE(c().isExportOpen);
        // Half a second later: the save panel of that format.
        ASSERT_TRUE(waitFor([&] { return !app->captureDialogs->saveAsked.isEmpty(); }))
            << k.extension;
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
        progress.shown = 0;
        EXPECT_FALSE(QFileInfo::exists(target)) << k.extension;
    }
}

TEST_F(ExportSheet, CancelInTheSavePanelEndsTheFlow)
{
    app->captureDialogs->saveAnswers.push_back(std::nullopt);
    c().FileExport1();
    c().exportPopup3->setCurrentIndex(4);
    c().next3Clicked(c().nextButton3);
    ASSERT_TRUE(waitFor([&] { return !app->captureDialogs->saveAsked.isEmpty(); }));
    const auto anyDialog = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog *>(w))
                return true;
        return false;
    };
    EXPECT_FALSE(anyDialog());
    EXPECT_FALSE(c().isExportOpen);
}
