#pragma once

#include "platform/KeyedArchive.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// Clip-region presets: "Data4.data", an XML property list whose root array holds one dictionary
// of ten texts per preset, and one colour file per preset in the folder "Presets", named by the
// preset's id ("tsecs").
namespace store {

using PresetRecord = QVariantMap; // every value a QString

// The ten keys in the order a record lists them.
const QStringList &presetKeys();

// An id names a colour file inside "Presets": only a non-empty run of ASCII digits qualifies, so
// an id read from a file can never reach outside that folder.
bool isPresetId(const QString &id);
// The colour file of an id, or empty when the id does not qualify.
QString presetColorPath(const QString &presetsFolder, const QString &id);

// A fresh id: the decimal seconds given, or the next free second after them, so that no other
// record and no file in the folder has it (two presets added in one second differ).
QString newPresetId(qint64 seconds, const QList<PresetRecord> &records,
                    const QString &presetsFolder);

// A record as the add command builds it; "x1", "x2", "x3" are always "0".
PresetRecord makePresetRecord(const QString &name, const QString &id, int corner,
                              const QString &xOffset, const QString &yOffset, const QString &width,
                              const QString &height);

struct PresetFile
{
    QList<PresetRecord> records;
    bool intact = true; // false when some of the file could not be read as preset records
};

// The list in the file; nothing when the file is missing. A file that is not an array reads as
// an empty list, an element that is not a dictionary is left out, a missing or non-text value
// reads as "" ("0" for the corner and the three fillers), an id that does not qualify as "" (a
// preset without a colour file);
// each of these marks the file not intact (and is logged).
std::optional<PresetFile> readPresetList(const QString &file);

// Writes the list whole and atomically (an empty list as an empty array). A file that is there
// and not intact is moved aside first, so what could not be read is kept. False when not written.
bool writePresetList(const QString &file, const QList<PresetRecord> &records);

// The clip colour of a preset: the first colour of its archive; nothing when the id does not
// qualify or the file is missing or unreadable.
std::optional<platform::ArchivedColor> readPresetColor(const QString &presetsFolder,
                                                       const QString &id);
bool writePresetColor(const QString &presetsFolder, const QString &id,
                      const platform::ArchivedColor &color);
// Removes the colour file of a qualifying id (a plain file only; nothing else is touched).
void removePresetColor(const QString &presetsFolder, const QString &id);

} // namespace store
