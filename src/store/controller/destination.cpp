// The destination folder: shown in pathControl1, chosen in a folder panel, remembered in
// "Data5.data" with its bookmark; and the format pop-up's enabling of the quality pop-up.
#include "AppDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

#include "platform/Bookmark.h"
#include "platform/Log.h"
#include "shell/Localized.h"
#include "store/FolderRecord.h"
#include "store/PreferenceSlots.h"
#include "store/StoreDialogs.h"
#include "store/controller/StoreControls.h"

namespace {

// Written with escapes so that no compiler reads "??/" as a trigraph.
const QString placeholder = QStringLiteral("/Users/\?\?\?/\?\?\?");

} // namespace

void AppDelegate::select1Clicked(QObject *)
{
    selectDestination();
}

void AppDelegate::selectDestination()
{
    saveMenuStatus();
    const QString start = fileExists(pathControl1->text())
        ? pathControl1->text()
        : store::slotFolder(preferenceArray, store::PreferenceSlot::ExportFolder,
                            [this](const QString &path) { return fileExists(path); });

    const auto chosen = storeDialogs().chooseFolder(
        window, start, localized(QStringLiteral("exportSelectExportfolderTitle")),
        localized(QStringLiteral("exportSelectExportfolderMessage")), true);
    if (!chosen) {
        loadMenuStatus();
        return;
    }
    pathControl1->setText(*chosen);
    const QUrl resolved
        = convertBookmarktoURL(convertURLtoBookmark(convertpathURL(*chosen, false)));
    platform::startAccessing(resolved.toLocalFile());
    saveDestination(*chosen);
    loadMenuStatus();
    revalidateControls();
}

void AppDelegate::saveDestination(const QString &path)
{
    store::writeFolderRecord(filePath5(),
                             {path, convertURLtoBookmark(convertpathURL(path, false))});
    invalidView1->hide();
}

void AppDelegate::loadDestination()
{
    const auto record
        = fileExists(filePath5()) ? store::readFolderRecord(filePath5()) : std::nullopt;
    const QString path = record ? record->path : QString();
    if (!fileExists(path)) {
        pathControl1->setText(placeholder);
        invalidView1->show();
    } else {
        const QUrl resolved = convertBookmarktoURL(record->bookmark);
        if (!resolved.isEmpty())
            platform::startAccessing(resolved.toLocalFile());
        pathControl1->setText(path);
        invalidView1->hide();
    }
    revalidateControls();
}

void AppDelegate::show1Clicked(QObject *)
{
    const QString path = pathControl1->text();
    if (path.isEmpty() || path == placeholder)
        return;
    if (!fileExists(path)) {
        // Removed since it was chosen: told as a shot into it would tell it.
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("The destination folder %1 was not shown: it does not exist")
                   .arg(path);
        store::showFailureMessage(*this, QStringLiteral("statusMessageFolderGone"));
        return;
    }
    // Nothing showed the folder: said in red, as the other failures are.
    const auto notShown = [this] {
        store::showFailureMessage(*this, QStringLiteral("statusMessageFolderNotShown"));
    };
    if (generalCheckbox05p->isChecked())
        storeDialogs().openFolder(window, path, notShown);
    else
        storeDialogs().revealFolder(window, path, notShown);
}

void AppDelegate::format1Selected(QObject *)
{
    const int format = formatPButton1->currentIndex();
    compressPButton1->setEnabled(format == 2 || format == 3);
}

void AppDelegate::compress1Selected(QObject *) { }
