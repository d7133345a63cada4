// The program's own menu commands. Most act only while the main window is open and then hand
// over to the settings store or to capture and composition.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMainWindow>

#include "capture/MarkerWindow.h"
#include "platform/Log.h"
#include "shell/HelpPages.h"
#include "shell/Localized.h"
#include "shell/PositionText.h"
#include "shell/ReloadDelay.h"
#include "store/PreferenceSlots.h"
#include "store/StoreDialogs.h"
#include "store/controller/StoreControls.h"
#include "toolkit/NumberTexts.h"
#include "views/markView.h"

namespace {

// Answer codes of the help questions: answerHelpQuestion opens the page for 1000 and only restores
// the menus for 1001.
constexpr qint64 firstButton = 1000;
constexpr qint64 secondButton = 1001;

// The guard of most commands: they hand over only while the main window is open.
void whenWindowOpen(AppDelegate &d, void (AppDelegate::*feature)())
{
    // With the window closed the command is dropped silently, and nothing is queued for later.
    if (d.isWindowOpen)
        (d.*feature)();
}

} // namespace

// ----- application menu -----

void AppDelegate::preferencesApp(QObject *)
{
    whenWindowOpen(*this, &AppDelegate::openPreferences);
}

void AppDelegate::quicktourApp(QObject *)
{
    introductionWindow->show();
    introductionWindowOpen = true;
    // The introduction enables the item again when it closes.
    setMenuItemEnabled(appQuicktour, false);
    // dontshowClicked stores its switch without touching this list, so the list may be out of
    // date. It is emptied and populated again before the box takes its state from it.
    checkboxArray.clear();
    populateDB2();
    noshowButton7->setChecked(
        store::isSwitchOn(checkboxArray, store::GeneralSwitch::NoIntroduction));
}

void AppDelegate::savesettingsApp(QObject *)
{
    whenWindowOpen(*this, &AppDelegate::saveSettings);
}

void AppDelegate::loadsettingsApp(QObject *)
{
    // Loading reads the "Settings" folder without testing it: a folder removed since the launch
    // would reset every option instead of restoring them.
    if (!isWindowOpen)
        return;
    // A missing file ends the command with a warning in the log, before loadSettings can touch the
    // current options.
    if (!fileExists(filePath6())) {
        qCWarning(platform::lcShell).noquote()
            << QStringLiteral("no saved settings to load in %1").arg(filePath6());
        return;
    }
    loadSettings();
}

void AppDelegate::defaultsettingsApp(QObject *)
{
    whenWindowOpen(*this, &AppDelegate::defaultSettings);
}

// ----- File menu -----

void AppDelegate::openDocument(QObject *)
{
    whenWindowOpen(*this, &AppDelegate::selectDestination);
}

void AppDelegate::exportFile(QObject *) { }

void AppDelegate::printDocument(QObject *)
{
    // Unlike the commands around it, this one does not ask whether the main window is open.
    printPlain();
}

// ----- Preset menu -----

void AppDelegate::addPreset(QObject *)
{
    whenWindowOpen(*this, &AppDelegate::AddingPreset);
}

void AppDelegate::deletePreset(QObject *)
{
    whenWindowOpen(*this, &AppDelegate::DeletingPreset1);
}

void AppDelegate::renamePreset(QObject *)
{
    whenWindowOpen(*this, &AppDelegate::RenamingPreset);
}

// ----- Marker menu -----

void AppDelegate::showMarker(QObject *)
{
    // The flag makes a second call harmless while the marker is up.
    if (isMarkerOpen)
        return;
    // Both coordinates have to pass. If either fails, no window appears, and the flag and the menu
    // items stay as they were.
    if (!validatePostion(xField1->text()) || !validatePostion(yField1->text()))
        return;
    capture::showMarkerWindow(*this);
    // The flag and the two menu items change together, here and in hideMarker, so that only the
    // command that can act is enabled.
    isMarkerOpen = true;
    markerShow->setEnabled(false);
    markerHide->setEnabled(true);
}

void AppDelegate::hideMarker(QObject *)
{
    if (!isMarkerOpen)
        return;
    markerWindow5->close();
    isMarkerOpen = false;
    markerShow->setEnabled(true);
    markerHide->setEnabled(false);
}

void AppDelegate::allMakersOff()
{
    for (QAction *item : {markerColor0, markerColor1, markerColor2, markerColor3, markerColor4})
        item->setChecked(false);
}

namespace {

void chooseMarkerColor(AppDelegate &d, QAction *item, int color)
{
    // Clearing all five first leaves exactly one item checked, even when the chosen colour was
    // already the current one.
    d.allMakersOff();
    item->setChecked(true);
    d.markview->setMarkerColor(color);
}

} // namespace

void AppDelegate::color0Marker(QObject *)
{
    chooseMarkerColor(*this, markerColor0, 0);
}

void AppDelegate::color1Marker(QObject *)
{
    chooseMarkerColor(*this, markerColor1, 1);
}

void AppDelegate::color2Marker(QObject *)
{
    chooseMarkerColor(*this, markerColor2, 2);
}

void AppDelegate::color3Marker(QObject *)
{
    chooseMarkerColor(*this, markerColor3, 3);
}

void AppDelegate::color4Marker(QObject *)
{
    chooseMarkerColor(*this, markerColor4, 4);
}

// ----- Screenshot menu -----

void AppDelegate::positionScreenshot(QObject *)
{
    // Set by code, so the fields' own text handling does not run.
    xField1->setText(toolkit::formatFixed(mouseLocation.x(), 1));
    yField1->setText(toolkit::formatFixed(mouseLocation.y(), 1));
    // Called by hand because setting the fields by code skips the handling that typing would
    // start. Both fields are filled first, so the preview never sees a new x with an old y.
    setPreview();
    revalidateControls();
}

void AppDelegate::nonReloadAll()
{
    for (QAction *item : {screenshotReload0, screenshotReload1, screenshotReload2})
        item->setChecked(false);
}

namespace {

void chooseReload(AppDelegate &d, QAction *item, shell::ReloadDelay delay)
{
    d.nonReloadAll();
    item->setChecked(true);
    // The check mark moves even while the window is closed, but a preview is scheduled only when
    // it is open.
    if (d.isWindowOpen)
        d.schedulePreview(shell::milliseconds(delay));
}

} // namespace

void AppDelegate::reload0Screenshot(QObject *)
{
    chooseReload(*this, screenshotReload0, shell::ReloadDelay::Now);
}

void AppDelegate::reload1Screenshot(QObject *)
{
    chooseReload(*this, screenshotReload1, shell::ReloadDelay::FiveSeconds);
}

void AppDelegate::reload20Screenshot(QObject *)
{
    // Chooses the ten-second delay, despite the 20 in the method's name.
    chooseReload(*this, screenshotReload2, shell::ReloadDelay::TenSeconds);
}

void AppDelegate::takeScreenshot(QObject *)
{
    // The slot shares its name with the function that does the work. The parameter type of
    // whenWindowOpen selects the overload without arguments, so this does not call itself.
    whenWindowOpen(*this, &AppDelegate::takeScreenshot);
}

// ----- Window menu -----

void AppDelegate::focusWindow(QObject *)
{
    // The window itself takes the focus; a field being edited ends its editing.
    if (QWidget *focused = window->focusWidget())
        focused->clearFocus();
    window->setFocus(Qt::OtherFocusReason);
}

void AppDelegate::showWindow(QObject *)
{
    if (isWindowOpen)
        return;
    window->show();
    isWindowOpen = true;
}

// ----- Help menu -----

namespace {

void askHelpQuestion(AppDelegate &d, const QString &messageKey,
                     void (AppDelegate::*endHandler)(QObject *, qint64, void *))
{
    // The test comes before saveMenuStatus, so a dropped command leaves no saved menu state
    // waiting to be restored.
    if (!d.isWindowOpen)
        return;
    // answerHelpQuestion undoes this with loadMenuStatus for either of the two button codes.
    d.saveMenuStatus();
    d.storeDialogs().askQuestion(d.window, localized(messageKey),
                                 localized(QStringLiteral("accessYes")),
                                 localized(QStringLiteral("accessCancel")),
                                 [self = QPointer<AppDelegate>(&d), endHandler](int code) {
                                     // The delegate may be gone by the time the answer arrives;
                                     // the guarded pointer is null then and the answer is dropped.
                                     // Otherwise the code reaches the end handler as its
                                     // returnCode, with null for the two arguments it ignores.
                                     if (self)
                                         (self->*endHandler)(nullptr, code, nullptr);
                                 });
}

// Opens the help page through the desktop's opener; a page that is not installed or that nothing
// could open is said in red, as a folder that Show could not show.
void openHelpPage(AppDelegate &d, shell::HelpPage which)
{
    const QStringList folders = d.helpFolders.isEmpty() ? shell::helpPageFolders() : d.helpFolders;
    const QUrl page = shell::helpPageUrl(which, folders);
    if (page.isEmpty()) {
        qCWarning(platform::lcShell).noquote()
            << QStringLiteral("the help page %1 is in none of %2")
                   .arg(shell::helpPageName(which), folders.join(QStringLiteral(", ")));
        store::showFailureMessage(d, QStringLiteral("statusMessageHelpMissing"));
    } else if (!QDesktopServices::openUrl(page)) {
        qCWarning(platform::lcShell).noquote()
            << QStringLiteral("nothing opened the help page %1").arg(page.toLocalFile());
        store::showFailureMessage(d, QStringLiteral("statusMessageHelpNotOpened"));
    }
}

void answerHelpQuestion(AppDelegate &d, qint64 returnCode, shell::HelpPage page)
{
    if (returnCode == firstButton) {
        openHelpPage(d, page);
        d.loadMenuStatus();
    } else if (returnCode == secondButton) {
        d.loadMenuStatus();
    }
}

} // namespace

void AppDelegate::supportHelp(QObject *)
{
    // The end handler decides which page opens: this one leads to the support page, the one in
    // userguideHelp to the user guide.
    askHelpQuestion(*this, QStringLiteral("accessHelpSupport"),
                    &AppDelegate::endOfAlert_contextInfo100);
}

void AppDelegate::userguideHelp(QObject *)
{
    askHelpQuestion(*this, QStringLiteral("accessHelpuserguide"),
                    &AppDelegate::endOfAlert_contextInfo101);
}

void AppDelegate::endOfAlert_contextInfo100(QObject *, qint64 returnCode, void *)
{
    answerHelpQuestion(*this, returnCode, shell::HelpPage::Support);
}

void AppDelegate::endOfAlert_contextInfo101(QObject *, qint64 returnCode, void *)
{
    answerHelpQuestion(*this, returnCode, shell::HelpPage::UserGuide);
}
