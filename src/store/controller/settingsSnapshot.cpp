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

// The controls' values as the snapshot stores them.
static SnapshotValues readControls(const AppDelegate &c)
{
    SnapshotValues v;
    v.mouseState = stateOf(c.mouseButton1);
    v.cursorIndex = c.cursorPButton1->currentIndex();
    v.glowState = stateOf(c.glowButton1);
    v.glowIndex = c.glowPButton1->currentIndex();
    v.glowSize = c.sizeCombobox1a->currentText();
    v.outlineWidth = c.sizeCombobox1b->currentText();
    v.formatIndex = c.formatPButton1->currentIndex();
    v.qualityIndex = c.compressPButton1->currentIndex();
    v.baseName = c.fileField1->text();
    v.writeState = stateOf(c.writeButton1);
    v.presetIndex = c.presetPButton1->currentIndex();
    v.cornerIndex = c.startPButton1->currentIndex();
    v.xOffset = c.pointField1a->text();
    v.yOffset = c.pointField1b->text();
    v.clipWidth = c.sizeField1a->text();
    v.clipHeight = c.sizeField1b->text();
    v.clipState = stateOf(c.clipButton1);
    v.scaleIndex = c.scalePButton1->currentIndex();
    v.delayState = stateOf(c.delayButton1);
    v.delayIndex = c.delayPButton1->currentIndex();
    v.overrideState = stateOf(c.overrideButton1);
    v.pointX = c.xField1->text();
    v.pointY = c.yField1->text();
    v.shadowSize = c.sizeCombobox1c->currentText();
    return v;
}

// Puts values into the controls in the snapshot's order. Stored indexes outside a pop-up are
// clamped to it; a folder cursor stored while only the built-in cursors are listed selects
// "As it is".
static void applyControls(AppDelegate &c, const SnapshotValues &v, const SnapshotColors &colors)
{
    c.colorButton1a->setColor(wellColor(colors.glowFill));
    c.colorButton1b->setColor(wellColor(colors.glowOutline));
    c.colorButton1c->setColor(wellColor(colors.clip));
    c.colorButton1d->setColor(wellColor(colors.shadow));

    c.mouseButton1->setChecked(v.mouseState != 0);
    const bool folderCursorMissing
        = c.cursorPButton1->count() == builtInCursorCount && v.cursorIndex >= builtInCursorCount;
    selectClamped(c.cursorPButton1, folderCursorMissing ? 0 : v.cursorIndex);
    c.glowButton1->setChecked(v.glowState != 0);
    selectClamped(c.glowPButton1, v.glowIndex);
    setEditText(c.sizeCombobox1a, v.glowSize);
    setEditText(c.sizeCombobox1b, v.outlineWidth);
    selectClamped(c.formatPButton1, v.formatIndex);
    const int format = c.formatPButton1->currentIndex();
    c.compressPButton1->setEnabled(format == 2 || format == 3);
    selectClamped(c.compressPButton1, v.qualityIndex);
    c.fileField1->setText(v.baseName);
    c.writeButton1->setChecked(v.writeState != 0);
    selectClamped(c.startPButton1, v.cornerIndex);
    c.pointField1a->setText(v.xOffset);
    c.pointField1b->setText(v.yOffset);
    c.sizeField1a->setText(v.clipWidth);
    c.sizeField1b->setText(v.clipHeight);
    c.clipButton1->setChecked(v.clipState != 0);
    selectClamped(c.scalePButton1, v.scaleIndex);
    c.delayButton1->setChecked(v.delayState != 0);
    selectClamped(c.delayPButton1, v.delayIndex);
    c.overrideButton1->setChecked(v.overrideState != 0);
    c.xField1->setText(v.pointX);
    c.yField1->setText(v.pointY);
    setEditText(c.sizeCombobox1c, v.shadowSize);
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
