// Clip-region presets: the list in "Data4.data", one colour file per preset in "Presets", the
// preset pop-up and the add, rename and delete flows with their dialogs.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "shell/Localized.h"
#include "store/PresetList.h"
#include "store/StoreDialogs.h"
#include "store/StoredNumbers.h"
#include "store/controller/StoreControls.h"
#include "views/ColorWell.h"

namespace {

// A name is blank when nothing but spaces (U+0020) remains; a tab is not a space here.
bool isBlankName(const QString &name)
{
    // Works on a copy because remove() changes the string in place. An empty name and one of three
    // spaces are blank; "a b" is not, and callers keep its space.
    return QString(name).remove(QLatin1Char(' ')).isEmpty();
}

// The codes by which endOfAlert_contextInfo10 tells the delete button, 1000, from the cancel
// button, 1001.
constexpr int firstButtonCode = 1000;
constexpr int secondButtonCode = 1001;

// A blank name is refused with a red message that goes after a while.
bool refusedBlankName(AppDelegate &c, const QString &name)
{
    // True means that the message is already showing and the caller must stop before it changes
    // the list or a file.
    if (!isBlankName(name))
        return false;
    store::showFailureMessage(c, QStringLiteral("statusMessage1a"));
    return true;
}

// The name dialog of the add and rename flows, with the menus frozen while it is open; the
// buttons show the texts of the two keys.
std::optional<QString> askPresetName(AppDelegate &c, const QString &prompt,
                                     const QString &defaultText, const QString &informative,
                                     const QString &okKey, const QString &cancelKey)
{
    // The menus are restored before the answer is looked at, so a cancelled dialog, which returns
    // no value, leaves them as they were too.
    c.saveMenuStatus();
    const auto answer = c.storeDialogs().askText(c.window, prompt, defaultText, informative,
                                                 localized(okKey), localized(cancelKey));
    c.loadMenuStatus();
    return answer;
}

} // namespace

void AppDelegate::presetPopup1Selected(QObject *)
{
    selectPreset();
}

void AppDelegate::add1Clicked(QObject *)
{
    AddingPreset();
}

void AppDelegate::delete1Clicked(QObject *)
{
    DeletingPreset1();
}

void AppDelegate::selectPreset()
{
    // The pop-up row is used directly as the index into presetArray, so both must keep the same
    // order. An empty pop-up reports -1; that or a row beyond the list disables rename and delete
    // and leaves the fields alone.
    const int index = presetPButton1->currentIndex();
    if (presetArray.isEmpty() || presetPButton1->count() == 0 || index < 0
        || index >= presetArray.size()) {
        setMenuItemEnabled(presetDelete, false);
        setMenuItemEnabled(presetRename, false);
        deleteButton1->setEnabled(false);
        return;
    }
    setMenuItemEnabled(presetDelete, true);
    setMenuItemEnabled(presetRename, true);
    deleteButton1->setEnabled(true);

    const store::PresetRecord &record = presetArray.at(index);
    pointField1a->setText(record.value(QStringLiteral("xpos")).toString());
    pointField1b->setText(record.value(QStringLiteral("ypos")).toString());
    sizeField1a->setText(record.value(QStringLiteral("wid")).toString());
    sizeField1b->setText(record.value(QStringLiteral("hei")).toString());
    // The start choice is stored as text. It is read as a number and clamped to the pop-up's
    // entries, so a stored index that is too large cannot select a missing row.
    store::selectClamped(startPButton1,
                         store::leadingInt(record.value(QStringLiteral("start")).toString()));
    // The colour is not in the record: it has its own file, found by the record's "tsecs" id. When
    // the folder or the colour cannot be read, the well keeps the colour it had.
    if (fileExists(filePath4f())) {
        const auto colour = store::readPresetColor(
            filePath4f(), record.value(QStringLiteral("tsecs")).toString());
        if (colour)
            colorButton1c->setColor({colour->red, colour->green, colour->blue, colour->alpha});
    }
    // Comes after the fields and the colour are set, so that the preview is made with the whole
    // preset and not a mix with the previous one.
    setPreview();
    revalidateControls();
}

void AppDelegate::populatePresets()
{
    presetPButton1->clear();
    if (!fileExists(filePath4())) {
        setMenuItemEnabled(presetDelete, false);
        setMenuItemEnabled(presetRename, false);
        deleteButton1->setEnabled(false);
        return;
    }
    const auto read = store::readPresetList(filePath4());
    // A list that cannot be read counts as empty; selectPreset at the end then disables rename and
    // delete.
    presetArray = read ? read->records : QList<store::PresetRecord>();
    for (const store::PresetRecord &record : std::as_const(presetArray))
        presetPButton1->addItem(record.value(QStringLiteral("name")).toString());
    if (!presetArray.isEmpty()) {
        setMenuItemEnabled(presetDelete, true);
        setMenuItemEnabled(presetRename, true);
        deleteButton1->setEnabled(true);
        // Each rebuild selects the first preset, and selectPreset then loads it into the controls.
        // Add, rename and delete all end here, so after adding a third preset the controls show
        // the first one.
        presetPButton1->setCurrentIndex(0);
    }
    selectPreset();
}

std::optional<QString> AppDelegate::input1_defaultValue(const QString &prompt,
                                                        const QString &defaultText,
                                                        const QString &informative)
{
    // Differs from input2_defaultValue only in the button texts. No value means cancelled, which
    // callers keep apart from an empty name: the first ends quietly, the second shows the message.
    return askPresetName(*this, prompt, defaultText, informative, QStringLiteral("presetAddAdd"),
                         QStringLiteral("presetAddCancel"));
}

std::optional<QString> AppDelegate::input2_defaultValue(const QString &prompt,
                                                        const QString &defaultText,
                                                        const QString &informative)
{
    return askPresetName(*this, prompt, defaultText, informative,
                         QStringLiteral("presetRenameRename"),
                         QStringLiteral("presetRenameCancel"));
}

void AppDelegate::hideStatus1a()
{
    statusLabel1->hide();
}

void AppDelegate::AddingPreset()
{
    if (!canClip())
        return;
    const auto name = input1_defaultValue(localized(QStringLiteral("presetAddMessage")),
                                          localized(QStringLiteral("presetAddDefault")), QString());
    if (!name)
        return;
    if (refusedBlankName(*this, *name))
        return;
    // Made before the record is appended, from the current presets and the colour folder. The same
    // id goes into the record as "tsecs" and to the colour file, and is the only link between the
    // two.
    const QString id = store::newPresetId(qint64(Totalsecs()), presetArray, filePath4f());
    presetArray << store::makePresetRecord(*name, id, startPButton1->currentIndex(),
                                           pointField1a->text(), pointField1b->text(),
                                           sizeField1a->text(), sizeField1b->text());
    store::writePresetList(filePath4(), presetArray);
    // The folder is created when the first preset needs it, and has to exist before the colour is
    // written into it.
    if (!fileExists(filePath4f()))
        createFolder(filePath4f());
    const Color clip = colorButton1c->color();
    store::writePresetColor(filePath4f(), id, {clip.red, clip.green, clip.blue, clip.alpha});
    populatePresets();
}

void AppDelegate::RenamingPreset()
{
    const int index = presetPButton1->currentIndex();
    if (presetPButton1->count() == 0 || index < 0 || index >= presetArray.size())
        return;
    const QString old = presetArray.at(index).value(QStringLiteral("name")).toString();
    const auto name
        = input2_defaultValue(localized(QStringLiteral("presetRenameMessage")), old, QString());
    if (!name)
        return;
    if (refusedBlankName(*this, *name))
        return;
    // Replaces the name alone. The "tsecs" id stays, so the colour file still belongs to the
    // preset. Names are not compared with one another: two presets may share one, since they are
    // told apart by position and id.
    presetArray[index].insert(QStringLiteral("name"), *name);
    store::writePresetList(filePath4(), presetArray);
    populatePresets();
}

void AppDelegate::DeletingPreset1()
{
    if (presetArray.isEmpty() || presetPButton1->count() == 0)
        return;
    // With this switch on, the preset is deleted without a question and the menu state is neither
    // saved nor restored.
    if (generalCheckbox03p->isChecked()) {
        DeletingPreset2();
        return;
    }
    // The matching loadMenuStatus is in endOfAlert_contextInfo10, which the answer's callback
    // runs; restoring here as well would restore twice.
    saveMenuStatus();
    storeDialogs().askQuestion(window, localized(QStringLiteral("deletePresetMessage")),
                               localized(QStringLiteral("deletePresetDelete")),
                               localized(QStringLiteral("deletePresetCancel")), [this](int code) {
                                   endOfAlert_contextInfo10(nullptr, code, nullptr);
                               });
}

void AppDelegate::DeletingPreset2()
{
    const int index = presetPButton1->currentIndex();
    if (index < 0 || index >= presetArray.size())
        return;
    // The id has to be read before removeAt. With three presets and index 1 selected, the old
    // third record sits at index 1 after the removal, and its colour would be deleted instead.
    const QString id = presetArray.at(index).value(QStringLiteral("tsecs")).toString();
    if (fileExists(filePath4f()))
        store::removePresetColor(filePath4f(), id);
    presetArray.removeAt(index);
    store::writePresetList(filePath4(), presetArray);
    populatePresets();
}

void AppDelegate::endOfAlert_contextInfo10(QObject *, qint64 returnCode, void *)
{
    // Both answers restore the menus frozen by DeletingPreset1; the delete button first removes
    // the preset and rebuilds the pop-up.
    if (returnCode == firstButtonCode) {
        DeletingPreset2();
        loadMenuStatus();
    } else if (returnCode == secondButtonCode) {
        loadMenuStatus();
    }
}
