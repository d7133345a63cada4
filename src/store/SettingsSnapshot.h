#pragma once

#include "platform/KeyedArchive.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <span>

// The saved state of the main window's screenshot controls: the folder "Settings" holding
// "data1.xml" (a keyed archive of six colours) and "data2.xml" (an XML property list of 29
// texts). This is the pure half: values in, files out, and back.
namespace store {

// A fresh value holds the defaults of the controls, taken from the slot table.
struct SnapshotValues
{
    SnapshotValues();

    int mouseState {};
    int cursorIndex {};
    int glowState {};
    int glowIndex {};
    QString glowSize;
    QString outlineWidth;
    int formatIndex {};
    int qualityIndex {};
    QString baseName;
    int writeState {};
    int presetIndex {}; // written, never restored
    int cornerIndex {};
    QString xOffset, yOffset, clipWidth, clipHeight;
    int clipState {};
    int scaleIndex {};
    int delayState {};
    int delayIndex {};
    int overrideState {};
    QString pointX, pointY;
    QString shadowSize;

    friend bool operator==(const SnapshotValues &, const SnapshotValues &) = default;
};

// How a position of "data2.xml" is written and read back.
enum class SnapshotKind {
    State, // a switch: "0" off, "1" on
    Index, // a pop-up's selected index in decimal
    Text, // a text, empty written as "0"; read back as stored, so "0" stays "0"
    ZeroForEmptyText, // a text, empty written as "0"; "0" reads back as the empty text
    WrittenOnly, // a pop-up's selected index in decimal, never read back
    Filler, // a copy of the text at snapshotFillerSource, never read back
};

// One position of "data2.xml"; row n of snapshotSlots() is position n.
struct SnapshotSlot
{
    int position;
    SnapshotKind kind;
    int SnapshotValues::*number; // State, Index, WrittenOnly
    QString SnapshotValues::*text; // Text, ZeroForEmptyText
    int numberByDefault;
    const char *textByDefault;
};

// The position the fillers copy.
inline constexpr int snapshotFillerSource = 22;

// The 29 positions, in order.
std::span<const SnapshotSlot> snapshotSlots();

// The four colour wells: glow fill, glow outline, clip colour, shadow colour.
struct SnapshotColors
{
    platform::ArchivedColor glowFill {1, 1, 1, 1};
    platform::ArchivedColor glowOutline {1, 0, 0, 1};
    platform::ArchivedColor clip {0, 0, 1, 1};
    platform::ArchivedColor shadow {0, 0, 0, 1};

    friend bool operator==(const SnapshotColors &, const SnapshotColors &) = default;
};

// The 29 texts of "data2.xml", each as its slot says.
QStringList encodeSnapshot(const SnapshotValues &values);
// The six colours of "data1.xml": the four wells, then the glow fill twice more.
QList<platform::ArchivedColor> encodeSnapshotColors(const SnapshotColors &colors);

struct DecodedSnapshot
{
    SnapshotValues values;
    SnapshotColors colors;
    bool valuesIntact = true; // false: some positions took their defaults
    bool colorsIntact = true;
};

// Reads the positions that are read back, each as its slot says. A position that is missing or
// not a text takes the default of its control.
void decodeSnapshot(const QVariant &root, DecodedSnapshot &into);
void decodeSnapshotColors(const QList<platform::ArchivedColor> &archived, DecodedSnapshot &into);

// Paths of the two files inside the folder.
QString snapshotColorsPath(const QString &settingsFolder);
QString snapshotTextsPath(const QString &settingsFolder);

// Both files of the folder; whatever cannot be read takes its defaults (logged).
DecodedSnapshot readSnapshot(const QString &settingsFolder);

// Writes both files into a new folder beside the old one, then puts it in the old one's place in
// one step; the old snapshot is removed only after that (kept aside when it was unreadable).
// False when the new snapshot could not be written; the old one is then unchanged.
bool writeSnapshot(const QString &settingsFolder, const SnapshotValues &values,
                   const SnapshotColors &colors);

} // namespace store
