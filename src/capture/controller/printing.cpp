// The print command (an empty plain-text document in Courier 12) and the open-picture command.
#include "AppDelegate.h"

#include <QDir>
#include <QMainWindow>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QTextEdit>

#include "capture/CaptureDialogs.h"
#include "shell/Localized.h"
#include "shell/PrintSettings.h"
#include "store/PreferenceSlots.h"

namespace {

// The top margin printing sets on the shared print settings.
constexpr double printTopMargin = 3;

// The smallest picture side the open command takes, exclusive.
constexpr double smallestPictureSide = 2;

} // namespace

capture::CaptureDialogs &AppDelegate::captureDialogs()
{
    if (!installedCaptureDialogs)
        installedCaptureDialogs = capture::qtCaptureDialogs();
    return *installedCaptureDialogs;
}

void AppDelegate::printPlain()
{
    const QString text; // nothing is printed but the empty page
    QPrinter &printer = shell::sharedPrinter();
    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Point);
    margins.setTop(printTopMargin);
    printer.setPageMargins(margins, QPageLayout::Point);

    QTextEdit view;
    view.setGeometry(printer.pageLayout().paintRect(QPageLayout::Point).toRect());
    view.setFont(QFont(QStringLiteral("Courier"), 12));
    view.setPlainText(text);

    if (!printer.isValid()) {
        captureDialogs().warn(window,
                              localized(QStringLiteral("printErrorNSPrintOperation")).arg(appName));
        return;
    }
    captureDialogs().print(window, printer, view);
}

void AppDelegate::openFile1()
{
    saveMenuStatus();
    const QString start
        = store::slotFolder(preferenceArray, store::PreferenceSlot::OpenFolder,
                            [this](const QString &path) { return fileExists(path); });
    static const QStringList types {
        QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("jpeg"), QStringLiteral("jpg"),
        QStringLiteral("jp2"), QStringLiteral("pdf"), QStringLiteral("png"),  QStringLiteral("psd"),
        QStringLiteral("tif"), QStringLiteral("tiff")};
    const std::optional<QString> chosen = captureDialogs().chooseFileToOpen(
        window, start, localized(QStringLiteral("openFileTitle")),
        localized(QStringLiteral("openFileMessage")), types);
    if (!chosen) {
        loadMenuStatus();
        return;
    }
    const QSizeF size = getImageSize(*chosen);
    if (size.width() > smallestPictureSide && size.height() > smallestPictureSide)
        openImage2(*chosen, true);
    else
        loadMenuStatus();
}

void AppDelegate::openImage2(const QString &, bool restoreMenu)
{
    // What opening a picture does is not decided yet: only the menu comes back.
    if (restoreMenu)
        loadMenuStatus();
}
