// The preferences sheet: a window-modal sheet on the main window around accessoryView1p. The
// controls are filled from the databases at each opening; only Save stores anything.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/CursorTheme.h"
#include "shell/Localized.h"
#include "store/FolderRecord.h"
#include "store/PreferenceSlots.h"
#include "store/StoreDialogs.h"
#include "store/controller/StoreControls.h"

namespace {

// The one cursors folder the cursor catalogue reads; empty when no theme has one.
QString cursorsFolder()
{
    return platform::systemCursorsFolder();
}

// True for the folder's own spelling and for another path that resolves to the same directory,
// such as a symbolic link to it. canonicalFilePath() gives an empty string for a path that does
// not exist, so the check for an empty canonical path keeps two missing paths from counting as
// equal.
bool isCursorsFolder(const QString &path)
{
    const QString folder = cursorsFolder();
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return path == folder
        || (!canonical.isEmpty() && QFileInfo(path).canonicalFilePath() == canonical);
}

// The sheet itself: Escape and the window's close request end it the way Close does.
class PreferenceSheet : public QDialog
{
public:
    PreferenceSheet(QWidget *window, std::function<void()> closed)
        : QDialog(window), closed(std::move(closed))
    {
        setWindowModality(Qt::WindowModal);
        setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    // QDialog::reject() is not called: the callback runs close1pClicked, which hides the sheet and
    // also clears the open flag and restores the menus, steps that a plain hide would miss.
    void reject() override { closed(); }

private:
    std::function<void()> closed;
};

} // namespace

void AppDelegate::openPreferences()
{
    if (isPreferencesOpen)
        return;
    // populateDB1 and populateDB2 append to these lists and the slots are found by position, so
    // without the clearing the values of an earlier read would stay in front of the new ones.
    preferenceArray.clear();
    checkboxArray.clear();
    // Paired with the loadMenuStatus call in close1pClicked or save1pClicked, whichever ends the
    // sheet.
    saveMenuStatus();
    populateDB1();
    populateDB2();
    // Has to follow populateDB1, which fills the list. That method overwrites the open and export
    // folder slots with the folders it shows, but leaves the cursors slot as stored, so the button
    // reflects the database and not the field.
    dismissButton1p->setEnabled(!store::isUnsetText(
        store::slotText(preferenceArray, store::PreferenceSlot::CursorsFolder)));

    // Built at the first opening and reused afterwards. The layout makes accessoryView1p a child
    // of the sheet, so closing and saving only hide the sheet; deleting it would delete the
    // controls too.
    if (!preferenceSheet) {
        auto *sheet = new PreferenceSheet(window, [this] { close1pClicked(nullptr); });
        auto *layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(accessoryView1p);
        // As large as its contents ask for, so that no field or button is squeezed below the
        // height of its text.
        sheet->adjustSize();
        preferenceSheet = sheet;
        preferenceView = accessoryView1p;
    }
    preferenceSheet->open();
    preferenceSheet->raise();
    preferenceSheet->activateWindow();
    isPreferencesOpen = true;
}

void AppDelegate::systempop1pSelected(QObject *)
{
    // The entry at index 1 opens the folder dialog; any other index needs no action. A cancelled
    // dialog puts the pop-up back on index 0, so that it does not stay on the entry that asks for
    // a folder.
    if (systempopup1p->currentIndex() != 1)
        return;
    const QString start
        = fileExists(openField1p->text()) ? openField1p->text() : store::documentsFolder();
    const auto chosen = storeDialogs().chooseFolder(window, start, QString(), QString(), false);
    if (!chosen) {
        systempopup1p->setCurrentIndex(0);
        return;
    }
    openField1p->setText(*chosen);
    store::setFolderPopup(systempopup1p, *chosen,
                          localized(QStringLiteral("controlpreferencesOther")));
}

void AppDelegate::systempop2pSelected(QObject *)
{
    if (systempopup2p->currentIndex() != 1)
        return;
    const QString start
        = fileExists(destField2p->text()) ? destField2p->text() : store::documentsFolder();
    const auto chosen = storeDialogs().chooseFolder(window, start, QString(), QString(), false);
    if (!chosen) {
        systempopup2p->setCurrentIndex(0);
        return;
    }
    // Changes the sheet only: save1pClicked later reads the folder from this field, not from the
    // pop-up.
    destField2p->setText(*chosen);
    store::setFolderPopup(systempopup2p, *chosen,
                          localized(QStringLiteral("controlpreferencesOther")));
}

// Only the cursors folder itself is accepted, by the same test that Save applies, so that a
// choice the sheet accepts is also the one Save stores.
void AppDelegate::systempop3pSelected(QObject *)
{
    if (systempopup3p->currentIndex() != 1)
        return;
    const QString start
        = fileExists(cursorField3p->text()) ? cursorField3p->text() : store::documentsFolder();
    const auto chosen = storeDialogs().chooseFolder(window, start, QString(), QString(), false);
    if (!chosen) {
        systempopup3p->setCurrentIndex(0);
        return;
    }
    if (!isCursorsFolder(*chosen)) {
        warnLabel3p->show();
        return;
    }
    // The field gets the catalogue's own spelling instead of the chosen path. save1pClicked
    // compares the text exactly, so a link to the same folder, accepted above, would fail there
    // and be stored as no folder at all.
    cursorField3p->setText(cursorsFolder());
    store::setFolderPopup(systempopup3p, cursorsFolder(),
                          localized(QStringLiteral("controlpreferencesOther")));
    warnLabel3p->hide();
}

void AppDelegate::default1pClicked(QObject *)
{
    const QString folder = store::documentsFolder();
    openField1p->setText(folder);
    store::setFolderPopup(systempopup1p, folder,
                          localized(QStringLiteral("controlpreferencesOther")));
}

void AppDelegate::default2pClicked(QObject *)
{
    const QString folder = store::documentsFolder();
    destField2p->setText(folder);
    store::setFolderPopup(systempopup2p, folder,
                          localized(QStringLiteral("controlpreferencesOther")));
}

void AppDelegate::dismiss1pClicked(QObject *)
{
    // An empty field sends save1pClicked into its else branch, which stores an empty text and
    // removes the folder record. Until then the stored folder stays.
    cursorField3p->setText(QString());
}

void AppDelegate::compress2pChanged(QObject *)
{
    compressLabel2p->setText(QString::number(compressSlider2p->value()) + QLatin1Char('%'));
}

void AppDelegate::close1pClicked(QObject *)
{
    // A second call does nothing, so the menu state saved at the opening is restored once.
    if (!isPreferencesOpen)
        return;
    if (preferenceSheet)
        preferenceSheet->hide();
    isPreferencesOpen = false;
    loadMenuStatus();
}

void AppDelegate::save1pClicked(QObject *)
{
    if (!isPreferencesOpen)
        return;
    using store::PreferenceSlot;
    using store::slotField;
    saveData1(openField1p->text(), slotField(PreferenceSlot::OpenFolder));
    saveData1(destField2p->text(), slotField(PreferenceSlot::ExportFolder));
    // The index is stored as text, counted with the leading selection entry at 0: BMP is "1" and
    // PNG is "5". Reordering the entries in populateDB1 would change the meaning of stored values.
    saveData1(QString::number(exportPopup1p->currentIndex()),
              slotField(PreferenceSlot::ExportFormat));
    saveData1(QString::number(compressSlider2p->value()), slotField(PreferenceSlot::ExportQuality));

    const QString cursors = cursorField3p->text();
    // The path in the database and the folder record with its bookmark are written together here
    // and cleared together in the other branch, so the two stay in step.
    if (!cursors.isEmpty() && cursors == cursorsFolder()) {
        saveData1(cursors, slotField(PreferenceSlot::CursorsFolder));
        store::writeFolderRecord(filePath3(),
                                 {cursors, convertURLtoBookmark(convertpathURL(cursors, false))});
    } else {
        saveData1(QString(), slotField(PreferenceSlot::CursorsFolder));
        store::removeFolderRecord(filePath3());
    }

    // Boxes count from 0 and switches from 1, so box 0 is stored as switch 1. populateDB2 reads
    // them back with the same shift, and the order of generalCheckboxes must stay the same for
    // both.
    const QList<QCheckBox *> boxes = store::generalCheckboxes(*this);
    for (qsizetype n = 0; n < boxes.size(); ++n)
        saveData2(store::switchText(boxes.at(n)->isChecked()), store::switchField(int(n) + 1));

    if (preferenceSheet)
        preferenceSheet->hide();
    isPreferencesOpen = false;

    // The saves above went to the databases only. Clearing and reading again brings the lists and
    // controls in line with what was stored.
    preferenceArray.clear();
    checkboxArray.clear();
    populateDB1();
    populateDB2();
    setMain();

    // Which cursors are listed depends on the cursors folder, which may just have been stored or
    // removed, so the pop-up is emptied and built anew.
    cursorArray.clear();
    cursorPButton1->clear();
    makeCursorPopup();

    loadMenuStatus();
}
