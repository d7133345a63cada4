/*
 * Maps preference slots and general switches to row names, list positions and default values. Both
 * kinds share one row name format, but a slot number is its list position while a switch number is
 * one more than its position. Lookups work on the string lists the caller passes in and keep no
 * state here.
 */
#include "store/PreferenceSlots.h"

#include "store/SettingsDatabase.h"
#include "store/StoreDialogs.h"
#include "store/StoredNumbers.h"

#include <iterator>

namespace store {

namespace {

// slotInfo indexes this table by enum value, so the rows must stay in the order of PreferenceSlot.
// A row inserted in the middle would give every later slot the wrong kind and default.
constexpr PreferenceSlotInfo slotTable[] = {
    {PreferenceSlot::OpenFolder, "open folder: where the open-picture panel starts",
     SlotKind::Folder},
    {PreferenceSlot::ExportFolder,
     "export folder: where the destination chooser and the export save panels start",
     SlotKind::Folder},
    {PreferenceSlot::ExportFormat,
     "export format: the sheet's format item, 0 the selection entry, 1 BMP to 6 TIFF",
     SlotKind::WholeNumber, 0},
    {PreferenceSlot::ExportQuality, "export quality in percent", SlotKind::WholeNumber, 85},
    {PreferenceSlot::CursorsFolder, "cursors folder: the folder of the folder cursors",
     SlotKind::CursorsFolder},
};

constexpr GeneralSwitchInfo switchTable[] = {
    {GeneralSwitch::CentredMainWindow, "the main window is centred at start-up"},
    {GeneralSwitch::NoIntroduction, "the introduction window is not opened at start-up"},
    {GeneralSwitch::DeletePresetUnasked, "a preset is deleted without a question"},
    {GeneralSwitch::AlwaysNumbered, "saved file names are always numbered"},
    {GeneralSwitch::OpenDestination, "the show button opens the destination folder"},
    {GeneralSwitch::CountdownInCorner, "the countdown window stands near the top-left corner"},
    {GeneralSwitch::LoadSettingsAtLaunch, "the settings snapshot is loaded at launch"},
    {GeneralSwitch::NoCountdownMarker, "no marker window during the countdown"},
};

// Pads to two digits in base ten: 7 gives "Value07" and 12 gives "Value12".
QString rowName(int number)
{
    return QStringLiteral("Value%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

std::span<const PreferenceSlotInfo> preferenceSlots()
{
    return slotTable;
}

const PreferenceSlotInfo &slotInfo(PreferenceSlot slot)
{
    return slotTable[int(slot)];
}

QString slotField(PreferenceSlot slot)
{
    return rowName(int(slot));
}

bool isUnsetText(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("0");
}

QString slotText(const QStringList &preferences, PreferenceSlot slot)
{
    return valueAt(preferences, int(slot));
}

int slotNumber(const QStringList &preferences, PreferenceSlot slot)
{
    const QString text = slotText(preferences, slot);
    // The text "0" counts as unset, so a stored export quality of "0" reads as 85, while "70"
    // reads as 70. For the export format both ways give 0.
    return isUnsetText(text) ? slotInfo(slot).whenUnset : leadingInt(text);
}

QString slotFolder(const QStringList &preferences, PreferenceSlot slot,
                   const std::function<bool(const QString &)> &exists)
{
    const QString text = slotText(preferences, slot);
    // The unset test comes first, so exists is not asked about "0" as if it were a path.
    return !isUnsetText(text) && exists(text) ? text : documentsFolder();
}

std::span<const GeneralSwitchInfo> generalSwitches()
{
    return switchTable;
}

QString switchField(int number)
{
    return rowName(number);
}

QString switchField(GeneralSwitch number)
{
    return rowName(int(number));
}

QString switchText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool isSwitchOn(const QStringList &switches, int number)
{
    // Switch 1 sits at position 0 and switch 8 at position 7. A number other than zero counts as
    // on, not just the "1" that switchText writes.
    return leadingInt(valueAt(switches, number - 1)) != 0;
}

bool isSwitchOn(const QStringList &switches, GeneralSwitch number)
{
    return isSwitchOn(switches, int(number));
}

} // namespace store
