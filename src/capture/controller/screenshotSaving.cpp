// Taking and saving a screenshot: whether one may be taken, the take command, the file name in
// the destination folder, the picture (whole or clipped, scaled) and the write.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include "capture/CountdownLayout.h"
#include "capture/DecorationControls.h"
#include "capture/ShotFile.h"
#include "capture/ShotPicture.h"
#include "platform/Log.h"
#include "shell/Localized.h"
#include "store/controller/StoreControls.h"

#include <iterator>

namespace {

bool isOn(const QCheckBox *box)
{
    return box->checkState() != Qt::Unchecked;
}

// A single-shot timer of the controller, made at its first use.
QTimer *oneShot(AppDelegate &c, QPointer<QTimer> &timer, int milliseconds)
{
    if (!timer) {
        timer = new QTimer(&c);
        timer->setSingleShot(true);
    }
    timer->setInterval(milliseconds);
    timer->disconnect(&c);
    return timer;
}

} // namespace

bool AppDelegate::canTakeScreenshot()
{
    // All six run, even after one fails (the clip check recolours its fields).
    const bool folder = fileExists(pathControl1->text());
    const bool name = validateName4(fileField1->text(), 1);
    invalidView2->setVisible(!name);
    const bool glow = !glowButton1->isChecked() || (validateFill() && validateGlow());
    const bool clip = !clipButton1->isChecked() || canClip();
    const bool point = !overrideButton1->isChecked()
        || (validatePostion(xField1->text()) && validatePostion(yField1->text()));
    const bool shadow
        = !glowButton1->isChecked() || (validateFill() && validateGlow() && validateShadow());
    return folder && name && glow && clip && point && shadow;
}

void AppDelegate::validateTakeScreenshot()
{
    const bool can = canTakeScreenshot();
    setMenuItemEnabled(screenshotTake, can);
    editToolItem(1, can ? QStringLiteral("1") : QStringLiteral("0"));
}

void AppDelegate::takeScreenshot()
{
    if (isDelayOpen)
        return;
    if (delayButton1->isChecked()) {
        window->hide();
        isWindowOpen = false;
        setDelay(delayPButton1->currentIndex() + 2);
        return;
    }
    saveScreenshot();
}

namespace {

// The red status line shows the message of the key; the log says why.
void reportShotFailure(AppDelegate &c, const QString &path, const QString &why,
                       const QString &messageKey = QStringLiteral("statusMessageShotNotSaved"))
{
    qCWarning(platform::lcCapture).noquote()
        << QStringLiteral("The screenshot was not saved as %1: %2").arg(path, why);
    store::showFailureMessage(c, messageKey);
}

// The status message that tells why the writer failed.
QString writeFailureKey(platform::WriteFailure failure)
{
    // In the order of WriteFailure; a failure without a reason of its own says only that the
    // shot was not saved.
    static constexpr const char *keys[] = {
        "statusMessageShotNotSaved",     "statusMessageShotNoSpace",
        "statusMessageShotNoPermission", "statusMessageShotFolderGone",
        "statusMessageShotFileTooLarge", "statusMessageShotPictureTooLarge",
        "statusMessageShotNotEncoded",   "statusMessageShotNotSaved",
    };
    static_assert(std::size(keys) == size_t(platform::WriteFailure::Other) + 1);
    return QString::fromLatin1(keys[size_t(failure)]);
}

// Writes the picture under the numbered name from number on: the writer's hidden file in the
// folder is published under a name no file has, so no shot replaces another, not even one that
// appeared while this one was written.
bool writeNumbered(AppDelegate &c, const Picture &picture, const capture::ShotName &name,
                   qint64 number, const capture::ShotFormat &format, double quality)
{
    const QString wanted = name.path(number);
    if (!c.fileExists(name.folder)) {
        reportShotFailure(c, wanted, QStringLiteral("the destination folder does not exist"),
                          writeFailureKey(platform::WriteFailure::FolderMissing));
        return false;
    }
    const auto publish = [&](const QString &temporary) {
        const capture::PublishResult published = capture::publishNumbered(temporary, name, number);
        return published.ok()
            ? platform::WriteResult()
            : platform::WriteResult::failed(platform::WriteFailure::Other, published.error);
    };
    // The writer has logged why it failed.
    if (const platform::WriteResult written
        = c.exportImages1(picture, wanted, format.code, picture.size, quality, publish);
        !written) {
        store::showFailureMessage(c, writeFailureKey(written.failure));
        return false;
    }
    return true;
}

} // namespace

void AppDelegate::saveScreenshot()
{
    const bool overwrite = writeButton1->isChecked();
    const QString base = fileField1->text();
    const std::optional<capture::ShotFormat> format
        = capture::shotFormat(formatPButton1->currentIndex());
    const capture::ShotName name {pathControl1->text(), base,
                                  format ? format->extension : QString()};

    // The name is fixed before the capture is made.
    qint64 number = 0;
    if (!overwrite) {
        number = capture::firstFreeNumber(name, isOn(generalCheckbox04p),
                                          [this](const QString &path) { return fileExists(path); });
    }
    const QString path = name.path(number);

    // Checked again here: a loaded snapshot can bring back a name that the field check refuses.
    if (!format) {
        reportShotFailure(*this, path, QStringLiteral("no image format is chosen"));
    } else if (!validateName4(base, 1)) {
        reportShotFailure(*this, path, QStringLiteral("the file name cannot be used"));
    } else if (clipButton1->isChecked() && !canClip()) {
        // Clipping is asked for: a whole-screen shot in its place would not be what the
        // controls say, nor would a crop of a region that runs past the screen's edge.
        reportShotFailure(*this, path, QStringLiteral("the clip region cannot be used"),
                          QStringLiteral("statusMessageShotNotClipped"));
    } else {
        const double quality = capture::writtenQuality(*format, compressPButton1->currentIndex());
        const capture::Decoration decoration = capture::readDecoration(*this);
        const Picture picture = clipButton1->isChecked() ? makeDesktopPictureClipped(decoration)
                                                         : makeDesktopPicture(decoration);
        if (overwrite) {
            // The writer has logged why it failed.
            if (const platform::WriteResult written
                = exportImages1(picture, path, format->code, picture.size, quality);
                !written)
                store::showFailureMessage(*this, writeFailureKey(written.failure));
        } else {
            writeNumbered(*this, picture, name, number, *format, quality);
        }
    }
    restartIdleMemoryRelease();

    // After a delayed shot the main window comes back, whether or not the file was written.
    if (!isWindowOpen) {
        QTimer *back = oneShot(*this, windowBackTimer, capture::kWindowBackAfterShotMs);
        connect(back, &QTimer::timeout, this, [this] {
            window->show();
            isWindowOpen = true;
        });
        back->start();
    }
}

Picture AppDelegate::makeDesktopPicture(bool mouseSwitch, bool glowSwitch, double glowSize,
                                        double outlineWidth, const QColor &glowFill,
                                        const QColor &outline, const QColor &shadowColor,
                                        double shadowSize)
{
    return makeDesktopPicture(capture::decorationOf(*this, mouseSwitch, glowSwitch, glowSize,
                                                    outlineWidth, glowFill, outline, shadowColor,
                                                    shadowSize));
}

Picture AppDelegate::makeDesktopPicture(const capture::Decoration &decoration)
{
    const Picture capture = takeScreenshot(decoration);
    return capture::wholeShot(capture, capture::shotScale(scalePButton1->currentIndex()));
}

Picture AppDelegate::makeDesktopPictureClipped(bool mouseSwitch, bool glowSwitch, double glowSize,
                                               double outlineWidth, const QColor &glowFill,
                                               const QColor &outline, const QColor &shadowColor,
                                               double shadowSize)
{
    return makeDesktopPictureClipped(capture::decorationOf(*this, mouseSwitch, glowSwitch, glowSize,
                                                           outlineWidth, glowFill, outline,
                                                           shadowColor, shadowSize));
}

Picture AppDelegate::makeDesktopPictureClipped(const capture::Decoration &decoration)
{
    const Picture capture = takeScreenshot(decoration);
    const std::optional<QRectF> clip = clipRectangle();
    if (!clip)
        return {};
    return capture::clippedShot(capture, *clip, isRetina(),
                                capture::shotScale(scalePButton1->currentIndex()));
}
