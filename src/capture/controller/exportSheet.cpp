// The export sheet: format and quality, then a save panel, then a progress sheet while the work
// step runs. The work steps write nothing.
#include "AppDelegate.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "capture/CaptureDialogs.h"
#include "platform/Log.h"
#include "shell/Localized.h"
#include "store/PreferenceSlots.h"
#include "store/StoreDialogs.h"
#include "store/StoredNumbers.h"

namespace {

constexpr int exportFormats = 6;
constexpr int pngIndex = 4;
constexpr int sheetCloseDelayMs = 500;
const QSize exportSheetSize(298, 220);
const QSize progressSheetSize(400, 114);

bool takesQuality(int formatIndex)
{
    return formatIndex == 2 || formatIndex == 3;
}

// A rectangle of a view of the height, given with its origin at the bottom left, in Qt's rows.
QRect flipped(int viewHeight, int x, int y, int width, int height)
{
    return {x, viewHeight - y - height, width, height};
}

// A sheet on the main window: window-modal, brought to the front.
void beginSheet(QDialog *sheet)
{
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
    sheet->raise();
    sheet->activateWindow();
}

// The save panel step of a pop-up index; nothing for another index.
void runSavePanelStep(AppDelegate &c, int formatIndex)
{
    switch (formatIndex) {
    case 0:
        c.exportAsBMP1();
        break;
    case 1:
        c.exportAsGIF1();
        break;
    case 2:
        c.exportAsJPEG1();
        break;
    case 3:
        c.exportAsJ2G1();
        break;
    case 4:
        c.exportAsPNG1();
        break;
    case 5:
        c.exportAsTIF1();
        break;
    default:
        break;
    }
}

// Closes the export sheet; half a second later its content view leaves the sheet window (and
// then runs after, when given). Only the sheet closed here is taken apart: a sheet opened in
// the meantime keeps its content.
void closeExportSheet(AppDelegate &c, std::function<void()> after)
{
    const QPointer<QDialog> sheet = c.exportSheet;
    const QPointer<QWidget> view = c.exportView;
    QTimer::singleShot(sheetCloseDelayMs, &c, [&c, sheet, view, after] {
        if (view && c.accessoryView3->parentWidget() == view) {
            c.accessoryView3->hide();
            c.accessoryView3->setParent(nullptr);
        }
        if (sheet)
            sheet->deleteLater();
        if (after)
            after();
    });
    if (sheet) {
        sheet->done(QDialog::Rejected);
        sheet->hide();
    }
    c.isExportOpen = false;
    c.loadMenuStatus();
}

void runSavePanel(AppDelegate &c, const QString &extension,
                  void (AppDelegate::*progressStep)(const QString &))
{
    const QString start
        = store::slotFolder(c.preferenceArray, store::PreferenceSlot::ExportFolder,
                            [&c](const QString &path) { return c.fileExists(path); });
    const std::optional<QString> chosen = c.captureDialogs().chooseFileToSave(
        c.window, start, localized(QStringLiteral("exportImageTitle")),
        localized(QStringLiteral("exportImageSelectFilePath")),
        localized(QStringLiteral("exportImageUntitleFileName")), extension);
    if (chosen)
        (c.*progressStep)(*chosen);
}

// The progress sheet while the work step runs on the main thread, then the sheet closes itself.
void runProgress(AppDelegate &c, const QString &path,
                 void (AppDelegate::*workStep)(const QString &))
{
    auto *sheet = new QDialog(c.window);
    sheet->setFixedSize(progressSheetSize);
    auto *spinner = new QProgressBar(sheet);
    spinner->setGeometry(flipped(progressSheetSize.height(), 190, 74, 20, 20));
    spinner->setTextVisible(false);
    auto *text = new QLabel(localized(QStringLiteral("exportImageSavingNewImage")), sheet);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setGeometry(flipped(progressSheetSize.height(), 20, 20, 240, 46));
    beginSheet(sheet);
    spinner->setRange(0, 0); // spinning

    const QPointer<QDialog> progress = sheet;
    const QPointer<QProgressBar> indicator = spinner;
    AppDelegate *controller = &c;
    const auto work = [controller, path, workStep] { (controller->*workStep)(path); };
    const auto close = [progress, indicator] {
        if (indicator)
            indicator->setRange(0, 1);
        if (progress) {
            progress->done(QDialog::Accepted);
            progress->deleteLater();
        }
    };
    // Both steps run on the main thread once the sheet is up, the work first: a thread that only
    // handed the work back and waited for it would hold one of the encoders' worker threads.
    QMetaObject::invokeMethod(controller, work, Qt::QueuedConnection);
    QMetaObject::invokeMethod(controller, close, Qt::QueuedConnection);
}

} // namespace

void AppDelegate::FileExport1()
{
    if (isExportOpen)
        return;
    const QString formatSlot
        = store::slotText(preferenceArray, store::PreferenceSlot::ExportFormat);
    formatSelection = pngIndex;
    if (!store::isUnsetText(formatSlot)) {
        const int stored = store::leadingInt(formatSlot) - 1;
        if (stored >= 0 && stored < exportFormats)
            formatSelection = stored;
        else
            qCWarning(platform::lcCapture).noquote()
                << QStringLiteral("The stored export format \"%1\" names no format; PNG is used")
                       .arg(formatSlot);
    }
    exportPopup3->setCurrentIndex(int(formatSelection));

    const int quality = store::slotNumber(preferenceArray, store::PreferenceSlot::ExportQuality);
    // The label shows what the slider holds, also for a stored value beyond its range.
    compressSlider3->setValue(quality);
    compressLabel3->setText(QString::number(compressSlider3->value()) + QLatin1Char('%'));
    compressSlider3->setEnabled(takesQuality(int(formatSelection)));

    saveMenuStatus();
    exportSheet = new QDialog(window);
    exportSheet->setFixedSize(exportSheetSize);
    exportView = new QWidget(exportSheet);
    exportView->setGeometry(QRect(QPoint(0, 0), exportSheetSize));
    auto *layout = new QVBoxLayout(exportView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(accessoryView3);
    accessoryView3->show();
    beginSheet(exportSheet);
    isExportOpen = true;
}

void AppDelegate::export3Selected(QObject *sender)
{
    if (auto *popup = qobject_cast<QComboBox *>(sender))
        compressSlider3->setEnabled(takesQuality(popup->currentIndex()));
}

void AppDelegate::compress3Changed(QObject *sender)
{
    if (auto *slider = qobject_cast<QSlider *>(sender))
        compressLabel3->setText(QString::number(slider->value()) + QLatin1Char('%'));
}

void AppDelegate::cancel3Clicked(QObject *)
{
    closeExportSheet(*this, nullptr);
}

void AppDelegate::next3Clicked(QObject *)
{
    closeExportSheet(*this, [this] { runSavePanelStep(*this, exportPopup3->currentIndex()); });
}

void AppDelegate::exportAsBMP1()
{
    runSavePanel(*this, QStringLiteral("bmp"), &AppDelegate::exportAsBMP2);
}
void AppDelegate::exportAsGIF1()
{
    runSavePanel(*this, QStringLiteral("gif"), &AppDelegate::exportAsGIF2);
}
void AppDelegate::exportAsJPEG1()
{
    runSavePanel(*this, QStringLiteral("jpg"), &AppDelegate::exportAsJPEG2);
}
void AppDelegate::exportAsJ2G1()
{
    runSavePanel(*this, QStringLiteral("jp2"), &AppDelegate::exportAsJ2G2);
}
void AppDelegate::exportAsPNG1()
{
    runSavePanel(*this, QStringLiteral("png"), &AppDelegate::exportAsPNG2);
}
void AppDelegate::exportAsTIF1()
{
    runSavePanel(*this, QStringLiteral("tif"), &AppDelegate::exportAsTIF2);
}

void AppDelegate::exportAsBMP2(const QString &path)
{
    runProgress(*this, path, &AppDelegate::exportAsBMP3);
}
void AppDelegate::exportAsGIF2(const QString &path)
{
    runProgress(*this, path, &AppDelegate::exportAsGIF3);
}
void AppDelegate::exportAsJPEG2(const QString &path)
{
    runProgress(*this, path, &AppDelegate::exportAsJPEG3);
}
void AppDelegate::exportAsJ2G2(const QString &path)
{
    runProgress(*this, path, &AppDelegate::exportAsJ2G3);
}
void AppDelegate::exportAsPNG2(const QString &path)
{
    runProgress(*this, path, &AppDelegate::exportAsPNG3);
}
void AppDelegate::exportAsTIF2(const QString &path)
{
    runProgress(*this, path, &AppDelegate::exportAsTIF3);
}

// The work steps: nothing is exported yet.
void AppDelegate::exportAsBMP3(const QString &) { }
void AppDelegate::exportAsGIF3(const QString &) { }
void AppDelegate::exportAsJPEG3(const QString &) { }
void AppDelegate::exportAsJ2G3(const QString &) { }
void AppDelegate::exportAsPNG3(const QString &) { }
void AppDelegate::exportAsTIF3(const QString &) { }
