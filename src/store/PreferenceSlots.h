#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

// What the rows of the Preferences and General tables hold. Preference slot n is position n of
// the preferences list and the Preferences row "Value" + n in two digits; general switch n is
// position n - 1 of the switches list and the General row of the same name. Every row is
// created with "0"; the tables below say what that stands for.
namespace store {

// Slots 0 to 4, in order.
enum class PreferenceSlot { OpenFolder, ExportFolder, ExportFormat, ExportQuality, CursorsFolder };

enum class SlotKind {
    Folder, // a folder path; unset, or a folder that is gone: the Documents folder
    CursorsFolder, // the system cursors folder path, or the empty text when none is chosen
    WholeNumber, // decimal text; unset: the slot's whenUnset
};

struct PreferenceSlotInfo
{
    PreferenceSlot slot;
    const char *meaning;
    SlotKind kind;
    int whenUnset = 0; // what an unset whole-number slot stands for
};

// The slots in use, in slot order; slots 5 to 99 are created and never used.
std::span<const PreferenceSlotInfo> preferenceSlots();
const PreferenceSlotInfo &slotInfo(PreferenceSlot slot);

// The row's name: "Value00" for slot 0.
QString slotField(PreferenceSlot slot);

// "0", the value every row is created with, or the empty text: the slot was never set.
bool isUnsetText(const QString &text);

// The stored text of the slot; "0" when the list does not hold it.
QString slotText(const QStringList &preferences, PreferenceSlot slot);
// A whole-number slot: its whenUnset while unset, else the leading whole number of its text.
int slotNumber(const QStringList &preferences, PreferenceSlot slot);
// A folder slot: the stored folder while it is set and exists, else the Documents folder.
QString slotFolder(const QStringList &preferences, PreferenceSlot slot,
                   const std::function<bool(const QString &)> &exists);

// The general switches that something reads; 09 to 12 are stored and shown only, 13 to 24
// created and never used. The features read the check boxes, not the list.
// Switches 01 to 08, in order.
enum class GeneralSwitch {
    CentredMainWindow = 1,
    NoIntroduction,
    DeletePresetUnasked,
    AlwaysNumbered,
    OpenDestination,
    CountdownInCorner,
    LoadSettingsAtLaunch,
    NoCountdownMarker,
};

struct GeneralSwitchInfo
{
    GeneralSwitch number;
    const char *whenOn;
};

// The switches that something reads, in switch order.
std::span<const GeneralSwitchInfo> generalSwitches();

// The switches the preferences sheet shows, 01 to 12.
inline constexpr int shownSwitchCount = 12;

// The row's name: "Value01" for switch 1.
QString switchField(int number);
QString switchField(GeneralSwitch number);
// The stored text of a switch state: "1" on, "0" off.
QString switchText(bool on);
// Whether switch n is on in the list; a list that does not hold it says off.
bool isSwitchOn(const QStringList &switches, int number);
bool isSwitchOn(const QStringList &switches, GeneralSwitch number);

} // namespace store
