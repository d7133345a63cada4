// The settings snapshot: save, load and reset the main window's screenshot controls, each
// followed by a blue message in the status line while the menu stays frozen.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "platform/Log.h"
#include "shell/Localized.h"
#include "store/SettingsSnapshot.h"
#include "store/controller/StoreControls.h"
#include "views/ColorWell.h"

namespace {

// The cursor pop-up lists the 15 built-in cursors, and 23 more with the cursors folder.
constexpr int builtInCursorCount = 15;
constexpr int longMessageMs = 4000;
constexpr int shortMessageMs = 2000;

int stateOf(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}

platform::ArchivedColor archived(const ColorWell *well)
{
    const Color c = well->color();
    return {c.red, c.green, c.blue, c.alpha};
}

Color wellColor(const platform::ArchivedColor &c)
{
    return {c.red, c.green, c.blue, c.alpha};
}

void setEditText(QComboBox *box, const QString &text)
{
    box->setEditText(text);
}

} // namespace

namespace store {

namespace {

// The control behind each position that has one, in position order: a switch, a pop-up (its
// selected index, or the text of an editable one) or a field.
struct SlotControl
{
    constexpr SlotControl(int position, QCheckBox *AppDelegate::*box) : position(position), box(box)
    {
    }
    constexpr SlotControl(int position, QComboBox *AppDelegate::*popup)
        : position(position), popup(popup)
    {
    }
    constexpr SlotControl(int position, QLineEdit *AppDelegate::*field)
        : position(position), field(field)
    {
    }

    int position;
    QCheckBox *AppDelegate::*box = nullptr;
    QComboBox *AppDelegate::*popup = nullptr;
    QLineEdit *AppDelegate::*field = nullptr;
};

using D = AppDelegate;
constexpr SlotControl slotControls[] = {
    {0, &D::mouseButton1},   {1, &D::cursorPButton1},   {2, &D::glowButton1},
    {3, &D::glowPButton1},   {4, &D::sizeCombobox1a},   {5, &D::sizeCombobox1b},
    {6, &D::formatPButton1}, {7, &D::compressPButton1}, {8, &D::fileField1},
    {9, &D::writeButton1},   {10, &D::presetPButton1},  {11, &D::startPButton1},
    {12, &D::pointField1a},  {13, &D::pointField1b},    {14, &D::sizeField1a},
    {15, &D::sizeField1b},   {16, &D::clipButton1},     {17, &D::scalePButton1},
    {18, &D::delayButton1},  {19, &D::delayPButton1},   {20, &D::overrideButton1},
    {21, &D::xField1},       {22, &D::yField1},         {23, &D::sizeCombobox1c},
};

} // namespace

// The controls' values as the snapshot stores them.
static SnapshotValues readControls(const AppDelegate &c)
{
    SnapshotValues v;
    for (const SlotControl &control : slotControls) {
        const SnapshotSlot &slot = snapshotSlots()[control.position];
        if (control.box)
            v.*slot.number = stateOf(c.*control.box);
        else if (control.field)
            v.*slot.text = (c.*control.field)->text();
        else if (slot.text)
            v.*slot.text = (c.*control.popup)->currentText();
        else
            v.*slot.number = (c.*control.popup)->currentIndex();
    }
    return v;
}

// The index to select in a pop-up: a folder cursor stored while only the built-in cursors are
// listed selects "As it is".
static int indexToSelect(const AppDelegate &c, const SlotControl &control, int stored)
{
    const bool folderCursorMissing = control.popup == &AppDelegate::cursorPButton1
        && c.cursorPButton1->count() == builtInCursorCount && stored >= builtInCursorCount;
    return folderCursorMissing ? 0 : stored;
}

// Puts values into the controls in the snapshot's order. Stored indexes outside a pop-up are
// clamped to it; the quality pop-up is usable for the formats that have a quality.
static void applyControls(AppDelegate &c, const SnapshotValues &v, const SnapshotColors &colors)
{
    c.colorButton1a->setColor(wellColor(colors.glowFill));
    c.colorButton1b->setColor(wellColor(colors.glowOutline));
    c.colorButton1c->setColor(wellColor(colors.clip));
    c.colorButton1d->setColor(wellColor(colors.shadow));

    for (const SlotControl &control : slotControls) {
        const SnapshotSlot &slot = snapshotSlots()[control.position];
        if (slot.kind == SnapshotKind::WrittenOnly)
            continue;
        if (control.box) {
            (c.*control.box)->setChecked(v.*slot.number != 0);
        } else if (control.field) {
            (c.*control.field)->setText(v.*slot.text);
        } else if (slot.text) {
            setEditText(c.*control.popup, v.*slot.text);
        } else {
            selectClamped(c.*control.popup, indexToSelect(c, control, v.*slot.number));
        }
        if (control.popup == &AppDelegate::formatPButton1) {
            const int format = c.formatPButton1->currentIndex();
            c.compressPButton1->setEnabled(format == 2 || format == 3);
        }
    }
}

// The blue settings message; the menu stays frozen until hideStatus1 runs.
static void showSettingsMessage(AppDelegate &c, const char *key, int milliseconds)
{
    showStatus(c.statusLabel1, localized(QLatin1String(key)), 5.0 / 255, 128.0 / 255, 225.0 / 255);
    QTimer::singleShot(milliseconds, &c, &AppDelegate::hideStatus1);
}

} // namespace store

void AppDelegate::saveSettings()
{
    saveMenuStatus();
    const store::SnapshotColors colors {archived(colorButton1a), archived(colorButton1b),
                                        archived(colorButton1c), archived(colorButton1d)};
    if (!store::writeSnapshot(filePath6(), store::readControls(*this), colors)) {
        // Not saved: no message that says it was.
        qCWarning(platform::lcStore).noquote() << QStringLiteral("the settings were not saved");
        loadMenuStatus();
        return;
    }
    store::showSettingsMessage(*this, "statusMessage1b", longMessageMs);
}

void AppDelegate::loadSettings()
{
    const store::DecodedSnapshot snapshot = store::readSnapshot(filePath6());
    store::applyControls(*this, snapshot.values, snapshot.colors);
    revalidateControls();
    setPreview();
    saveMenuStatus();
    store::showSettingsMessage(*this, "statusMessage1c", longMessageMs);
}

void AppDelegate::defaultSettings()
{
    store::applyControls(*this, store::SnapshotValues(), store::SnapshotColors());
    revalidateControls();
    setPreview();
    saveMenuStatus();
    store::showSettingsMessage(*this, "statusMessage1d", shortMessageMs);
}

void AppDelegate::hideStatus1()
{
    loadMenuStatus();
    statusLabel1->hide();
    setMenuItemEnabled(appSavesettings, true);
    setMenuItemEnabled(appDefaultsettings, true);
    if (fileExists(filePath6()))
        setMenuItemEnabled(appLoadsettings, true);
}
