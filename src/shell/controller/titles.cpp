// The localized titles, texts and tool tips the start-up gives the interface, once per launch.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "shell/Localized.h"
#include "shell/MenuTitleKey.h"
#include "shell/TitleRows.h"

namespace shell {

namespace {

// Derives the title key from the target's object name, so renaming a menu or action object also
// changes the key its title is looked up by.
TextRow menuRow(QObject *target, bool takesAppName = false)
{
    // The property and the tab index are not set here: each menu row keeps the defaults that
    // TextRow declares for them.
    TextRow row;
    row.target = target;
    // A null target would crash on objectName(), so it gets an empty key and still yields a row.
    row.key = target ? menuTitleKey(target->objectName()) : QString();
    row.takesAppName = takesAppName;
    return row;
}

// Here the caller spells out the key and the property. The target is stored without being
// dereferenced, so a null one passes through with its key intact. A tab index of -1 marks a row
// that is not about a tab.
TextRow textRow(QObject *target, const char *key, TextProperty property, int tabIndex = -1)
{
    TextRow row;
    row.target = target;
    // Each byte becomes one character, so keys must stay within Latin-1.
    row.key = QLatin1String(key);
    row.property = property;
    row.tabIndex = tabIndex;
    return row;
}

} // namespace

// Only describes the titles: no menu or action changes until the rows are applied. The result
// holds the menus first, then the three items that take the application name, then the remaining
// items.
QList<TextRow> menuTitleRows(const AppDelegate &d)
{
    // Stands for the takesAppName argument in the three calls below.
    const bool format = true;
    QList<TextRow> rows;
    // The menus (the application menu's own title is the platform's), then the items by menu.
    for (QMenu *menu : {d.fileMenu, d.editMenu, d.presetMenu, d.markerMenu, d.screenshotMenu,
                        d.toolbarMenu, d.windowMenu, d.helpMenu}) {
        // A QMenu is a QObject with an object name, so menus get their keys in the same way as
        // actions.
        rows << menuRow(menu);
    }
    // These three are kept apart because their rows carry the takesAppName flag. Listing one of
    // them again below would add a second row for the same target without the flag.
    rows << menuRow(d.appAbout, format) << menuRow(d.appHideapp, format)
         << menuRow(d.appQuit, format);
    // Held as plain QObject pointers, since menuRow needs nothing beyond the object name. A new
    // menu item gets its title from here only if it is added to this list and its object name
    // leads to the right key.
    const QList<QObject *> items = {
        d.appPreferences,
        d.appQuicktour,
        d.appSavesettings,
        d.appLoadsettings,
        d.appDefaultsettings,
        d.appServices,
        d.appHideothers,
        d.appShowall,
        d.fileNew,
        d.fileOpen,
        d.fileClose,
        d.fileSave,
        d.fileSaveAs,
        d.fileExport,
        d.filePrintsetup,
        d.filePrint,
        d.editUndo,
        d.editRedo,
        d.editCut,
        d.editCopy,
        d.editPaste,
        d.editPastematch,
        d.editDelete,
        d.editSelectall,
        d.editFind,
        d.editSpelling,
        d.editSubstitute,
        d.editTransform,
        d.editSpeech,
        d.editFindfind,
        d.editFindreplace,
        d.editFindnext,
        d.editFindprev,
        d.editFinduseselect,
        d.editFindjump,
        d.editSpellshow,
        d.editSpellcheckdoc,
        d.editSpellcheckspell,
        d.editSpellcheckgrammar,
        d.editSpellcorrect,
        d.editSubstshow,
        d.editSubstsmartcopy,
        d.editSubstsmartquotes,
        d.editSubstsmartdashes,
        d.editSubstsmartlinks,
        d.editSubstdata,
        d.editSubsttext,
        d.editTransupper,
        d.editTranslower,
        d.editTranscapital,
        d.editSpeechstart,
        d.editSpeechstop,
        d.presetAdd,
        d.presetDelete,
        d.presetRename,
        d.markerShow,
        d.markerHide,
        d.markerColors,
        d.markerColor0,
        d.markerColor1,
        d.markerColor2,
        d.markerColor3,
        d.markerColor4,
        d.screenshotPosition,
        d.screenshotReload0,
        d.screenshotReload1,
        d.screenshotReload2,
        d.screenshotTake,
        d.toolbarShow,
        d.toolbarCustomize,
        d.windowMinimize,
        d.windowZoom,
        d.windowFocus,
        d.windowShow,
        d.windowBringfront,
        d.helpUserguide,
        d.helpSupport,
    };
    for (QObject *item : items)
        rows << menuRow(item);
    return rows;
}

// Unlike the menu rows, the keys are written out, because they do not follow from the outlet
// names: cancelButton3, for example, uses controlAccessory3CancelButton. The property must suit
// the target: in these rows labels take Text, buttons, boxes and the window take Title, and tabs
// and toolbar entries take Label.
QList<TextRow> controlTextRows(const AppDelegate &d)
{
    using P = TextProperty;
    QList<TextRow> rows = {
        // Export sheet.
        textRow(d.accessoryLabel3a, "controlAccessory3Labela", P::Text),
        textRow(d.accessoryLabel3b, "controlAccessory3Labelb", P::Text),
        textRow(d.accessoryLabel3c, "controlAccessory3Labelc", P::Text),
        textRow(d.cancelButton3, "controlAccessory3CancelButton", P::Title),
        textRow(d.nextButton3, "controlAccessory3NextButton", P::Title),
        // Introduction window.
        textRow(d.introductionWindow, "controlIntroductionWindow", P::Title),
        textRow(d.noshowButton7, "controlIntroductionDont", P::Title),
        // Preferences sheet.
        textRow(d.closeButton1p, "controlPreferencesClose1", P::Title),
        textRow(d.saveButton1p, "controlPreferencesSave1", P::Title),
        textRow(d.somechangesLabel1, "controlPreferencesSomeLabel", P::Text),
    };
    // The order matters: the position in this list decides which numbered key a switch receives,
    // so moving or inserting an entry shifts the titles of those after it.
    const QList<QCheckBox *> switches = {
        d.generalCheckbox01p, d.generalCheckbox02p, d.generalCheckbox03p, d.generalCheckbox04p,
        d.generalCheckbox05p, d.generalCheckbox06p, d.generalCheckbox07p, d.generalCheckbox08p,
        d.generalCheckbox09p, d.generalCheckbox10p, d.generalCheckbox11p, d.generalCheckbox12p,
    };
    // The index starts at 0 and the keys at 1: i = 0 gives generalCheckbox01p the key
    // controlPreferencesGeneral1, and i = 11 gives generalCheckbox12p the key
    // controlPreferencesGeneral12.
    for (qsizetype i = 0; i < switches.size(); ++i) {
        // Filled in directly because the key is composed at run time, while textRow takes a C
        // string. The property stays at TextRow's default.
        TextRow row;
        row.target = switches.at(i);
        // The switch number without a leading zero.
        row.key = QStringLiteral("controlPreferencesGeneral%1").arg(i + 1);
        rows << row;
    }
    // Both tab rows share one target, the tab widget, so only the zero-based index at the end
    // tells which tab gets which title.
    rows << textRow(d.tabView1p, "controlPreferencesTabName0", P::Label, 0)
         << textRow(d.tabView1p, "controlPreferencesTabName1", P::Label, 1)
         << textRow(d.openBox1p, "controlPreferencesOpenfolderTitle", P::Title)
         << textRow(d.boxLabel1p, "controlPreferencesOpenfolderLabel", P::Text)
         << textRow(d.defaultButton1p, "controlPreferencesOpenfolderDefault", P::Title)
         << textRow(d.exportBox1p, "controlPreferencesExportfolderTitle", P::Title)
         << textRow(d.boxLabel2p, "controlPreferencesExportfolderLabel", P::Text)
         << textRow(d.defaultButton2p, "controlPreferencesExportfolderDefault", P::Title)
         << textRow(d.cursorBox1p, "controlPreferencesExportCursorTitle", P::Title)
         << textRow(d.boxLabel3p, "controlPreferencesCursorsfolderLabel", P::Text)
         << textRow(d.warnLabel3p, "controlPreferencesCursorsWarn", P::Text)
         << textRow(d.dismissButton1p, "controlPreferencesCursorsDismiss", P::Title)
         << textRow(d.exportingBox1p, "controlPreferencesExportingBox", P::Title)
         << textRow(d.exportingLabel1p, "controlPreferencesExportingLabel1", P::Text)
         << textRow(d.exportingLabel2p, "controlPreferencesExportingLabel2", P::Text)
         // Toolbar.
         << textRow(d.preferencesToolbar, "controlToolbarPreferences", P::Label)
         << textRow(d.saveshotToolbar, "controlToolbarSaveshot", P::Label)
         << textRow(d.reloadToolbar, "controlToolbarReload", P::Label)
         // Main window.
         << textRow(d.titleLabel1a, "controlMainTitleLabel1a", P::Text)
         << textRow(d.titleLabel1b, "controlMainTitleLabel1b", P::Text)
         << textRow(d.titleLabel1c, "controlMainTitleLabel1c", P::Text)
         << textRow(d.titleLabel1d, "controlMainTitleLabel1d", P::Text)
         << textRow(d.titleLabel1e, "controlMainTitleLabel1e", P::Text)
         << textRow(d.label1a, "controlMainLabel1a", P::Text)
         << textRow(d.label1b, "controlMainLabel1b", P::Text)
         << textRow(d.label1c, "controlMainLabel1c", P::Text)
         << textRow(d.label1d, "controlMainLabel1d", P::Text)
         << textRow(d.label1e, "controlMainLabel1e", P::Text)
         << textRow(d.label1f, "controlMainLabel1f", P::Text)
         << textRow(d.label1g, "controlMainLabel1g", P::Text)
         << textRow(d.label1h, "controlMainLabel1h", P::Text)
         << textRow(d.label1i, "controlMainLabel1i", P::Text)
         << textRow(d.label1j, "controlMainLabel1j", P::Text)
         << textRow(d.label1k, "controlMainLabel1k", P::Text)
         << textRow(d.mouseButton1, "controlMainMouseButton", P::Title)
         << textRow(d.overrideButton1, "controlMainOverrideButton", P::Title)
         << textRow(d.glowButton1, "controlMainGlowButton", P::Title)
         << textRow(d.selectButton1, "controlMainSelectButton", P::Title)
         << textRow(d.showButton1, "controlMainShowButton", P::Title)
         << textRow(d.writeButton1, "controlMainWriteButton", P::Title)
         << textRow(d.clipButton1, "controlMainClipButton", P::Title)
         << textRow(d.delayButton1, "controlMainDelayButton", P::Title)
         // Countdown window.
         << textRow(d.abortLabel4, "controlDelayAbortlabel4", P::Text);
    return rows;
}

// Covers the four point and size fields. As with the menus, the key depends on the object name, so
// a renamed field needs a renamed key in the localized texts.
QList<TextRow> toolTipRows(const AppDelegate &d)
{
    QList<TextRow> rows;
    // The key is "tooltipMain" and the outlet name unchanged.
    for (QLineEdit *field : {d.pointField1a, d.pointField1b, d.sizeField1a, d.sizeField1b}) {
        TextRow row;
        row.target = field;
        // A field whose object name is pointField1a gets the key tooltipMainpointField1a, with the
        // lower-case p kept. A null field gets an empty key instead of being dereferenced.
        row.key = field ? QStringLiteral("tooltipMain") + field->objectName() : QString();
        // Must be set explicitly: the row is to change the tip and leave the text typed in the
        // field alone.
        row.property = TextProperty::ToolTip;
        rows << row;
    }
    return rows;
}

} // namespace shell

// Needs appName filled in beforehand, because the About, Hide and Quit rows ask for it. The
// start-up therefore calls this after screenOptions(true), which loads the name.
void AppDelegate::makeNSMenu()
{
    shell::applyTextRows(shell::menuTitleRows(*this), localized, appName);
}

// Has to run before the start-up lays out the window, since the widths measured there depend on
// these texts. The check-box titles are also set here before the start-up restyles them in white.
void AppDelegate::makeNSControls()
{
    shell::applyTextRows(shell::controlTextRows(*this), localized, appName);
}

// Reads the object names of the fields at the time of the call, so they must be set by then. It
// writes tool tips only and leaves the titles applied by the two methods above as they are.
void AppDelegate::addToolTips()
{
    shell::applyTextRows(shell::toolTipRows(*this), localized, appName);
}
