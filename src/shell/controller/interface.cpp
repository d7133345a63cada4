/*
 * Builds the program's windows from the interface resources and ties them to the members of
 * AppDelegate. loadInterface runs the whole sequence: it prepares the bundle and the view classes,
 * loads the files, fills the outlet members through bindOutlets, binds the actions and, if no
 * error was gathered, ends with connectStandardActions and awakeFromNib. One error list runs
 * through these steps and is also the result, so an empty list means the interface is ready. The
 * order matters, since awakeFromNib uses members that the binding has to fill first.
 */
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include "shell/ActionBinder.h"
#include "shell/Bundle.h"
#include "shell/InterfaceLoader.h"
#include "shell/OutletBinder.h"
#include "shell/WindowObserver.h"
#include "views/BackgroundView10.h"
#include "views/ColorWell.h"
#include "views/ProgramViews.h"
#include "views/countView.h"
#include "views/displayView.h"
#include "views/markView.h"

namespace {
// One file per window or sheet content; the main window's file also holds the main menu.
const char *const interfaceFiles[] = {
    "MainWindow", "Preferences",  "Export",    "Countdown",
    "Marker",     "Introduction", "Gradation", "Search",
};
} // namespace

// Errors are gathered instead of ending the run at the first one: a file that fails to load does
// not stop the others, and the outlets and actions are still bound, so one call reports as many
// problems as it can. A result with entries means that connectStandardActions and awakeFromNib did
// not run. Windows that did load stay in loadedWindows even then.
QStringList AppDelegate::loadInterface()
{
    // The bundle and the view classes are set up before the loop below, which reads its files from
    // resource paths and may meet those classes in them.
    shell::initBundle();
    for (const views::ViewClass &viewClass : views::programViewClasses())
        shell::registerViewClass(QLatin1String(viewClass.name), viewClass.make);

    // Shared by all the steps that follow: the loader appends to it directly, while the two
    // binding steps return their errors to be added.
    QStringList errors;
    QList<QObject *> roots;
    shell::InterfaceLoader loader;
    for (const char *file : interfaceFiles) {
        // For "MainWindow" the path is ":/ui/MainWindow.ui". The names in interfaceFiles therefore
        // have to match the resource files exactly, without the extension.
        QWidget *root
            = loader.loadInterface(QStringLiteral(":/ui/%1.ui").arg(QLatin1String(file)), errors);
        // A file that gave no root is left out of both lists, so the binding below never gets a
        // null root. Outlets that live in such a file can then add errors of their own.
        if (root) {
            // loadedWindows is a member and keeps the roots after this call; the local list only
            // feeds the outlet and action binding.
            loadedWindows.append(root);
            roots.append(root);
        }
    }

    // Created after the loop because it takes the finished list of roots. One binder serves every
    // outlet, whichever file its object comes from.
    shell::OutletBinder binder(roots);
    bindOutlets(binder);
    // Read only after bindOutlets has made all its calls, so that the errors cover the whole list
    // of names.
    errors << binder.errors();
    errors << shell::bindActions(roots, this);
    // The steps after this point dereference outlets without testing them, so they must not run
    // after a failed load or binding.
    if (!errors.isEmpty())
        return errors;

    connectStandardActions();
    awakeFromNib();
    return errors;
}

// Pairs every outlet member with the name it is looked up by. In each call the string repeats the
// member's name, but the compiler does not check the string: when a member is renamed, the two
// have to be changed together. A new outlet needs a line here, or its member is not filled by this
// step. The calls do not depend on each other, so their order is free; they are grouped roughly by
// window and menu.
void AppDelegate::bindOutlets(shell::OutletBinder &binder)
{
    // awakeFromNib attaches an observer to this window and searches it for its bottom border, and
    // the menu commands show it, focus it and use it as the parent of their questions.
    binder.bind("window", window);
    binder.bind("gradationWindow", gradationWindow);
    binder.bind("searchWindow", searchWindow);
    // Shown by quicktourApp, which disables the appQuicktour item while the introduction is open.
    binder.bind("introductionWindow", introductionWindow);
    // This window and markerWindow5 get their window flags in awakeFromNib, which relies on both
    // being bound.
    binder.bind("delayWindow4", delayWindow4);
    binder.bind("markerWindow5", markerWindow5);
    binder.bind("accessoryView1p", accessoryView1p);
    binder.bind("accessoryView3", accessoryView3);
    binder.bind("fileMenu", fileMenu);
    binder.bind("editMenu", editMenu);
    binder.bind("presetMenu", presetMenu);
    binder.bind("markerMenu", markerMenu);
    binder.bind("screenshotMenu", screenshotMenu);
    binder.bind("toolbarMenu", toolbarMenu);
    binder.bind("windowMenu", windowMenu);
    binder.bind("helpMenu", helpMenu);
    binder.bind("editFind", editFind);
    binder.bind("editSpelling", editSpelling);
    binder.bind("editSubstitute", editSubstitute);
    binder.bind("editTransform", editTransform);
    binder.bind("editSpeech", editSpeech);
    binder.bind("markerColors", markerColors);
    binder.bind("appAbout", appAbout);
    binder.bind("appPreferences", appPreferences);
    // Disabled by quicktourApp and enabled again by introductionWillClose.
    binder.bind("appQuicktour", appQuicktour);
    binder.bind("appSavesettings", appSavesettings);
    binder.bind("appLoadsettings", appLoadsettings);
    binder.bind("appDefaultsettings", appDefaultsettings);
    binder.bind("appServices", appServices);
    binder.bind("appHideapp", appHideapp);
    binder.bind("appHideothers", appHideothers);
    binder.bind("appShowall", appShowall);
    binder.bind("appQuit", appQuit);
    binder.bind("fileNew", fileNew);
    binder.bind("fileOpen", fileOpen);
    binder.bind("fileClose", fileClose);
    binder.bind("fileSave", fileSave);
    binder.bind("fileSaveAs", fileSaveAs);
    binder.bind("fileExport", fileExport);
    binder.bind("filePrintsetup", filePrintsetup);
    binder.bind("filePrint", filePrint);
    binder.bind("editUndo", editUndo);
    binder.bind("editRedo", editRedo);
    binder.bind("editCut", editCut);
    binder.bind("editCopy", editCopy);
    binder.bind("editPaste", editPaste);
    binder.bind("editPastematch", editPastematch);
    binder.bind("editDelete", editDelete);
    binder.bind("editSelectall", editSelectall);
    binder.bind("editFindfind", editFindfind);
    binder.bind("editFindreplace", editFindreplace);
    binder.bind("editFindnext", editFindnext);
    binder.bind("editFindprev", editFindprev);
    binder.bind("editFinduseselect", editFinduseselect);
    binder.bind("editFindjump", editFindjump);
    binder.bind("editSpellshow", editSpellshow);
    binder.bind("editSpellcheckdoc", editSpellcheckdoc);
    binder.bind("editSpellcheckspell", editSpellcheckspell);
    binder.bind("editSpellcheckgrammar", editSpellcheckgrammar);
    binder.bind("editSpellcorrect", editSpellcorrect);
    binder.bind("editSubstshow", editSubstshow);
    binder.bind("editSubstsmartcopy", editSubstsmartcopy);
    binder.bind("editSubstsmartquotes", editSubstsmartquotes);
    binder.bind("editSubstsmartdashes", editSubstsmartdashes);
    binder.bind("editSubstsmartlinks", editSubstsmartlinks);
    binder.bind("editSubstdata", editSubstdata);
    binder.bind("editSubsttext", editSubsttext);
    binder.bind("editTransupper", editTransupper);
    binder.bind("editTranslower", editTranslower);
    binder.bind("editTranscapital", editTranscapital);
    binder.bind("editSpeechstart", editSpeechstart);
    binder.bind("editSpeechstop", editSpeechstop);
    binder.bind("presetAdd", presetAdd);
    binder.bind("presetDelete", presetDelete);
    binder.bind("presetRename", presetRename);
    // This item and markerHide are switched as a pair: showMarker disables the first and enables
    // the second, and hideMarker does the reverse.
    binder.bind("markerShow", markerShow);
    binder.bind("markerHide", markerHide);
    // The five colour items act as one exclusive group, kept by code: allMakersOff unchecks all of
    // them before the chosen one is checked. A further colour item would have to be added to that
    // list as well.
    binder.bind("markerColor0", markerColor0);
    binder.bind("markerColor1", markerColor1);
    binder.bind("markerColor2", markerColor2);
    binder.bind("markerColor3", markerColor3);
    binder.bind("markerColor4", markerColor4);
    binder.bind("screenshotPosition", screenshotPosition);
    // The three reload items are exclusive in the same way, through nonReloadAll. They stand for
    // an immediate preview, one after five seconds and one after ten.
    binder.bind("screenshotReload0", screenshotReload0);
    binder.bind("screenshotReload1", screenshotReload1);
    binder.bind("screenshotReload2", screenshotReload2);
    binder.bind("screenshotTake", screenshotTake);
    binder.bind("toolbarShow", toolbarShow);
    binder.bind("toolbarCustomize", toolbarCustomize);
    binder.bind("windowMinimize", windowMinimize);
    binder.bind("windowZoom", windowZoom);
    binder.bind("windowFocus", windowFocus);
    binder.bind("windowShow", windowShow);
    binder.bind("windowBringfront", windowBringfront);
    binder.bind("helpUserguide", helpUserguide);
    binder.bind("helpSupport", helpSupport);
    // The three toolbar items are listed in the order of the tags that toolbarItemEnabled takes: 0
    // for preferences, 1 for save shot and 2 for reload.
    binder.bind("preferencesToolbar", preferencesToolbar);
    binder.bind("saveshotToolbar", saveshotToolbar);
    binder.bind("reloadToolbar", reloadToolbar);
    binder.bind("backgroundview10", backgroundview10);
    binder.bind("displayview", displayview);
    binder.bind("parentView1", parentView1);
    binder.bind("leftView1", leftView1);
    binder.bind("middleView1", middleView1);
    binder.bind("rightView1", rightView1);
    binder.bind("titleLabel1a", titleLabel1a);
    binder.bind("titleLabel1b", titleLabel1b);
    binder.bind("titleLabel1c", titleLabel1c);
    binder.bind("titleLabel1d", titleLabel1d);
    binder.bind("titleLabel1e", titleLabel1e);
    binder.bind("label1a", label1a);
    binder.bind("label1b", label1b);
    binder.bind("label1c", label1c);
    binder.bind("label1d", label1d);
    binder.bind("label1e", label1e);
    binder.bind("label1f", label1f);
    binder.bind("label1g", label1g);
    binder.bind("label1h", label1h);
    binder.bind("label1i", label1i);
    binder.bind("label1j", label1j);
    binder.bind("label1k", label1k);
    binder.bind("mouseButton1", mouseButton1);
    binder.bind("overrideButton1", overrideButton1);
    binder.bind("glowButton1", glowButton1);
    binder.bind("writeButton1", writeButton1);
    binder.bind("clipButton1", clipButton1);
    binder.bind("delayButton1", delayButton1);
    binder.bind("selectButton1", selectButton1);
    binder.bind("showButton1", showButton1);
    binder.bind("addButton1", addButton1);
    binder.bind("deleteButton1", deleteButton1);
    binder.bind("cursorPButton1", cursorPButton1);
    binder.bind("glowPButton1", glowPButton1);
    binder.bind("startPButton1", startPButton1);
    binder.bind("delayPButton1", delayPButton1);
    binder.bind("formatPButton1", formatPButton1);
    binder.bind("compressPButton1", compressPButton1);
    binder.bind("scalePButton1", scalePButton1);
    binder.bind("presetPButton1", presetPButton1);
    binder.bind("sizeCombobox1a", sizeCombobox1a);
    binder.bind("sizeCombobox1b", sizeCombobox1b);
    binder.bind("sizeCombobox1c", sizeCombobox1c);
    binder.bind("colorButton1a", colorButton1a);
    binder.bind("colorButton1b", colorButton1b);
    binder.bind("colorButton1c", colorButton1c);
    binder.bind("colorButton1d", colorButton1d);
    binder.bind("pointField1a", pointField1a);
    binder.bind("pointField1b", pointField1b);
    binder.bind("sizeField1a", sizeField1a);
    binder.bind("sizeField1b", sizeField1b);
    // The position fields. showMarker opens the marker only if both texts pass validatePostion,
    // and positionScreenshot writes the last mouse location into them.
    binder.bind("xField1", xField1);
    binder.bind("yField1", yField1);
    binder.bind("fileField1", fileField1);
    binder.bind("pathControl1", pathControl1);
    binder.bind("displayField1", displayField1);
    binder.bind("invalidView1", invalidView1);
    binder.bind("invalidView2", invalidView2);
    binder.bind("invalidView4", invalidView4);
    binder.bind("statusLabel1", statusLabel1);
    binder.bind("positionLabel1", positionLabel1);
    binder.bind("tabView1p", tabView1p);
    binder.bind("generalCheckbox01p", generalCheckbox01p);
    // Mirrors noshowButton7 of the introduction: dontshowClicked sets this box to the same state
    // when it stores the switch.
    binder.bind("generalCheckbox02p", generalCheckbox02p);
    binder.bind("generalCheckbox03p", generalCheckbox03p);
    binder.bind("generalCheckbox04p", generalCheckbox04p);
    binder.bind("generalCheckbox05p", generalCheckbox05p);
    binder.bind("generalCheckbox06p", generalCheckbox06p);
    binder.bind("generalCheckbox07p", generalCheckbox07p);
    binder.bind("generalCheckbox08p", generalCheckbox08p);
    binder.bind("generalCheckbox09p", generalCheckbox09p);
    binder.bind("generalCheckbox10p", generalCheckbox10p);
    binder.bind("generalCheckbox11p", generalCheckbox11p);
    binder.bind("generalCheckbox12p", generalCheckbox12p);
    binder.bind("openBox1p", openBox1p);
    binder.bind("exportBox1p", exportBox1p);
    binder.bind("cursorBox1p", cursorBox1p);
    binder.bind("exportingBox1p", exportingBox1p);
    binder.bind("boxLabel1p", boxLabel1p);
    binder.bind("boxLabel2p", boxLabel2p);
    binder.bind("boxLabel3p", boxLabel3p);
    binder.bind("warnLabel3p", warnLabel3p);
    binder.bind("exportingLabel1p", exportingLabel1p);
    binder.bind("exportingLabel2p", exportingLabel2p);
    binder.bind("compressLabel2p", compressLabel2p);
    binder.bind("somechangesLabel1", somechangesLabel1);
    binder.bind("openField1p", openField1p);
    binder.bind("destField2p", destField2p);
    binder.bind("cursorField3p", cursorField3p);
    binder.bind("systempopup1p", systempopup1p);
    binder.bind("systempopup2p", systempopup2p);
    binder.bind("systempopup3p", systempopup3p);
    binder.bind("exportPopup1p", exportPopup1p);
    binder.bind("defaultButton1p", defaultButton1p);
    binder.bind("defaultButton2p", defaultButton2p);
    binder.bind("dismissButton1p", dismissButton1p);
    binder.bind("closeButton1p", closeButton1p);
    binder.bind("saveButton1p", saveButton1p);
    binder.bind("compressSlider2p", compressSlider2p);
    binder.bind("exportPopup3", exportPopup3);
    binder.bind("compressSlider3", compressSlider3);
    binder.bind("compressLabel3", compressLabel3);
    binder.bind("accessoryLabel3a", accessoryLabel3a);
    binder.bind("accessoryLabel3b", accessoryLabel3b);
    binder.bind("accessoryLabel3c", accessoryLabel3c);
    binder.bind("cancelButton3", cancelButton3);
    binder.bind("nextButton3", nextButton3);
    binder.bind("countview", countview);
    binder.bind("abortLabel4", abortLabel4);
    // Takes the marker colour as an index from 0 to 4, set by the colour commands of the Marker
    // menu.
    binder.bind("markview", markview);
    // Together with introductionLabel7 and countView7 this is refilled by showIntroductionPage on
    // every page turn: the picture here, the text in the label and the page number as a badge.
    binder.bind("introView7", introView7);
    binder.bind("introductionLabel7", introductionLabel7);
    binder.bind("countView7", countView7);
    // The two paging buttons change only when a turn carries a value for them, so otherwise they
    // keep the state they had.
    binder.bind("backButton7", backButton7);
    binder.bind("forwardButton7", forwardButton7);
    // quicktourApp sets this box from the stored switch each time it opens the introduction.
    // dontshowClicked also falls back to it when its sender is not a check box.
    binder.bind("noshowButton7", noshowButton7);
}

// Finishes the windows once every outlet is bound. loadInterface calls it only after an error-free
// load, which is why the members are used here without null tests. setWindowFlags hides a window
// that is already visible, so this belongs before the windows are first shown.
void AppDelegate::awakeFromNib()
{
    // The window kinds an interface file cannot state: the countdown badge and the marker are
    // undecorated windows above all others.
    delayWindow4->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The marker has one flag more than the countdown badge: mouse input passes through it to
    // whatever lies below, so it does not block the place it marks.
    markerWindow5->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                  | Qt::WindowTransparentForInput);

    // The observer is a child of the window and its handler holds a plain pointer to this
    // delegate, so the delegate must still exist whenever the window can become active. Calling of
    // again for the same window returns the same observer, and handlers add up instead of
    // replacing each other.
    shell::WindowObserver::of(window)->observe(shell::WindowObserver::Notification::DidBecomeKey,
                                               [this] { windowDidBecomeKey(window); });

    // A border of 22 points along the bottom edge of the main window; it holds the status line
    // and the pointer position.
    if (auto *border = window->findChild<QWidget *>(QStringLiteral("contentBorder")))
        border->setFixedHeight(22);
}
