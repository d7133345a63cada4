#pragma once

#include "platform/KeyedArchive.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The saved state of the main window's screenshot controls: the folder "Settings" holding
// "data1.xml" (a keyed archive of six colours) and "data2.xml" (an XML property list of 29
// texts). This is the pure half: values in, files out, and back.
namespace store {

struct SnapshotValues
{
    int mouseState = 0;
    int cursorIndex = 0;
    int glowState = 0;
    int glowIndex = 0;
    QString glowSize = QStringLiteral("24");
    QString outlineWidth = QStringLiteral("0.0");
    int formatIndex = 0;
    int qualityIndex = 0;
    QString baseName = QStringLiteral("0");
    int writeState = 0;
    int presetIndex = 0; // written, never restored
    int cornerIndex = 0;
    QString xOffset, yOffset, clipWidth, clipHeight;
    int clipState = 0;
    int scaleIndex = 0;
    int delayState = 0;
    int delayIndex = 4;
    int overrideState = 0;
    QString pointX, pointY;
    QString shadowSize = QStringLiteral("0.0");

    friend bool operator==(const SnapshotValues &, const SnapshotValues &) = default;
};

// The four colour wells: glow fill, glow outline, clip colour, shadow colour.
struct SnapshotColors
{
    platform::ArchivedColor glowFill {1, 1, 1, 1};
    platform::ArchivedColor glowOutline {1, 0, 0, 1};
    platform::ArchivedColor clip {0, 0, 1, 1};
    platform::ArchivedColor shadow {0, 0, 0, 1};

    friend bool operator==(const SnapshotColors &, const SnapshotColors &) = default;
};

inline constexpr int snapshotTextCount = 29;

// The 29 texts of "data2.xml": states and indexes as decimal text, texts as they stand with an
// empty text written as "0", positions 24 to 28 copies of position 22.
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

// Reads positions 0 to 23 but 10. For 4, 5, 8, 14, 15, 21, 22, 23 the text "0" gives the empty
// text; 12 and 13 come back as stored. A position that is missing or not a text takes the
// default of its control.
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
