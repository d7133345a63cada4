/*
 * Converts the settings values and colours to and from the two files of a settings folder, and
 * replaces that folder as a unit on saving. One constant table drives the defaults, the encoding
 * and the decoding of the texts, so the three cannot disagree about a position. Reading starts
 * from default values and overwrites what the files supply, recording separately whether texts and
 * colours were intact. Saving clears abandoned staging folders, writes a complete new folder under
 * a lock, judges the old one by reading it back, and then renames or exchanges the two.
 */
#include "store/SettingsSnapshot.h"

#include "platform/Leftovers.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "store/FileMoves.h"
#include "store/StoredNumbers.h"
#include "store/UnusableFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariantList>

#include <iterator>
#include <optional>

namespace store {

namespace {

// The stored form of an empty text is "0"; slots of kind ZeroForEmptyText undo this through
// zeroAsEmpty, so an empty clipWidth is written as "0" and comes back empty.
QString emptyAsZero(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString zeroAsEmpty(const QString &text)
{
    return text == QLatin1String("0") ? QString() : text;
}

using enum SnapshotKind;
using V = SnapshotValues;

// Sets the int member and leaves the text pointer null. Encoding and decoding branch on which of
// the two pointers is set, so a slot must not carry both.
constexpr SnapshotSlot number(int position, SnapshotKind kind, int V::*member, int byDefault = 0)
{
    return {position, kind, member, nullptr, byDefault, nullptr};
}

constexpr SnapshotSlot text(int position, SnapshotKind kind, QString V::*member,
                            const char *byDefault = "")
{
    return {position, kind, nullptr, member, 0, byDefault};
}

constexpr SnapshotSlot filler(int position)
{
    return {position, Filler, nullptr, nullptr, 0, nullptr};
}

// Row order is the file format: a new row in the middle would shift the meaning of each later
// position in folders already saved. The last argument is the value a fresh SnapshotValues holds,
// such as 4 for delayIndex, and also what remains when that position cannot be read.
constexpr SnapshotSlot slotTable[] = {
    number(0, State, &V::mouseState),
    number(1, Index, &V::cursorIndex),
    number(2, State, &V::glowState),
    number(3, Index, &V::glowIndex),
    text(4, ZeroForEmptyText, &V::glowSize, "24"),
    text(5, ZeroForEmptyText, &V::outlineWidth, "0.0"),
    number(6, Index, &V::formatIndex),
    number(7, Index, &V::qualityIndex),
    text(8, ZeroForEmptyText, &V::baseName, "0"),
    number(9, State, &V::writeState),
    number(10, WrittenOnly, &V::presetIndex),
    number(11, Index, &V::cornerIndex),
    text(12, Text, &V::xOffset),
    text(13, Text, &V::yOffset),
    text(14, ZeroForEmptyText, &V::clipWidth),
    text(15, ZeroForEmptyText, &V::clipHeight),
    number(16, State, &V::clipState),
    number(17, Index, &V::scaleIndex),
    number(18, State, &V::delayState),
    number(19, Index, &V::delayIndex, 4),
    number(20, State, &V::overrideState),
    text(21, ZeroForEmptyText, &V::pointX),
    text(22, ZeroForEmptyText, &V::pointY),
    text(23, ZeroForEmptyText, &V::shadowSize, "0.0"),
    filler(24),
    filler(25),
    filler(26),
    filler(27),
    filler(28),
};

// Evaluated at compile time, so a misplaced row or a kind paired with the wrong member pointer
// stops the build.
constexpr bool rowsArePositions()
{
    for (int i = 0; i < int(std::size(slotTable)); ++i) {
        if (slotTable[i].position != i)
            return false;
        const SnapshotKind kind = slotTable[i].kind;
        const bool textKind = kind == Text || kind == ZeroForEmptyText;
        if ((kind == Filler) != (!slotTable[i].number && !slotTable[i].text)
            || (textKind != (slotTable[i].text != nullptr)))
            return false;
        // A filler copies from the list while encodeSnapshot is still building it, so its source
        // must already be there: position 24 may copy position 22, but a filler at 22 or earlier
        // would ask for an element not yet appended.
        if (kind == Filler && i <= snapshotFillerSource)
            return false;
    }
    return true;
}
static_assert(std::size(slotTable) == 29 && rowsArePositions(),
              "one row a position, in order, each with the member its kind needs");

// The text at a position; none when the position is missing or not a text.
std::optional<QString> textAt(const QVariantList &texts, int position)
{
    // The type must be exactly a string: a number or boolean in the list counts as unreadable
    // instead of being converted.
    if (position >= texts.size() || texts.at(position).typeId() != QMetaType::QString)
        return std::nullopt;
    return texts.at(position).toString();
}

// Goes through readSnapshot, so judging a damaged folder during a save also logs it and notes it
// as unusable.
bool isSnapshotIntact(const QString &settingsFolder)
{
    const DecodedSnapshot read = readSnapshot(settingsFolder);
    return read.valuesIntact && read.colorsIntact;
}

bool writeSnapshotFiles(const QString &folder, const SnapshotValues &values,
                        const SnapshotColors &colors)
{
    QVariantList texts;
    for (const QString &text : encodeSnapshot(values))
        texts << text;
    // The texts are not attempted when the colours fail; success means both files were written.
    return platform::writeColorArchive(snapshotColorsPath(folder), encodeSnapshotColors(colors))
        && platform::writePropertyList(snapshotTextsPath(folder), texts);
}

} // namespace

SnapshotValues::SnapshotValues()
{
    // Fillers have neither pointer set and are passed over, as they have no member to initialise.
    for (const SnapshotSlot &slot : slotTable) {
        if (slot.number)
            this->*slot.number = slot.numberByDefault;
        else if (slot.text)
            this->*slot.text = QString::fromLatin1(slot.textByDefault);
    }
}

std::span<const SnapshotSlot> snapshotSlots()
{
    return slotTable;
}

QStringList encodeSnapshot(const SnapshotValues &v)
{
    QStringList texts;
    for (const SnapshotSlot &slot : slotTable) {
        if (slot.number)
            texts << QString::number(v.*slot.number);
        else if (slot.text)
            texts << emptyAsZero(v.*slot.text);
        else
            texts << texts.at(snapshotFillerSource);
    }
    return texts;
}

QList<platform::ArchivedColor> encodeSnapshotColors(const SnapshotColors &c)
{
    return {c.glowFill, c.glowOutline, c.clip, c.shadow, c.glowFill, c.glowFill};
}

void decodeSnapshot(const QVariant &root, DecodedSnapshot &into)
{
    // Any root other than a list becomes an empty list, so each position that is read back counts
    // as missing and keeps its value in into.
    const QVariantList texts
        = root.typeId() == QMetaType::QVariantList ? root.toList() : QVariantList();
    SnapshotValues &v = into.values;
    bool intact = true;
    for (const SnapshotSlot &slot : slotTable) {
        // Positions never read back cannot make a file count as damaged: a list that ends after
        // position 23 is still intact. presetIndex keeps the value it already had in into.
        if (slot.kind == WrittenOnly || slot.kind == Filler)
            continue;
        const std::optional<QString> text = textAt(texts, slot.position);
        if (!text) {
            intact = false;
            continue;
        }
        if (slot.number)
            v.*slot.number = leadingInt(*text);
        else if (slot.kind == ZeroForEmptyText)
            v.*slot.text = zeroAsEmpty(*text);
        else
            v.*slot.text = *text;
    }
    into.valuesIntact = intact;
}

void decodeSnapshotColors(const QList<platform::ArchivedColor> &archived, DecodedSnapshot &into)
{
    // This order must match the first four entries of encodeSnapshotColors. With two archived
    // colours, glowFill and glowOutline are replaced, clip and shadow keep their values, and the
    // colours are marked incomplete; entries after the fourth are ignored.
    platform::ArchivedColor *wells[]
        = {&into.colors.glowFill, &into.colors.glowOutline, &into.colors.clip, &into.colors.shadow};
    for (qsizetype i = 0; i < 4; ++i) {
        if (i < archived.size())
            *wells[i] = archived.at(i);
    }
    into.colorsIntact = archived.size() >= 4;
}

QString snapshotColorsPath(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/data1.xml");
}

QString snapshotTextsPath(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/data2.xml");
}

DecodedSnapshot readSnapshot(const QString &settingsFolder)
{
    DecodedSnapshot read;
    const auto colors = platform::readColorArchive(snapshotColorsPath(settingsFolder));
    // A failed read is passed on as an empty list, so it takes the same path as a file with too
    // few entries and clears the intact flag.
    decodeSnapshotColors(colors.value_or(QList<platform::ArchivedColor>()), read);
    const auto texts = platform::readPropertyList(snapshotTextsPath(settingsFolder));
    decodeSnapshot(texts.value_or(QVariant()), read);
    if (!read.colorsIntact || !read.valuesIntact) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("the saved settings in %1 are incomplete; the rest "
                              "take their defaults")
                   .arg(settingsFolder);
        noteUnusableFile(Unusable::Damaged, settingsFolder);
    }
    return read;
}

namespace {

// A staging folder of an earlier version has no process id in its name; it only lived while one
// save ran, so a day after its last change nobody writes there.
constexpr qint64 unnamedStagingAgeSeconds = 24 * 60 * 60;

// Removes the staging folders of earlier saves that never finished (the process was killed):
// those whose process no longer runs and, from earlier versions, those a day old; in either case
// only a folder of this user that nobody holds locked.
void removeAbandonedStaging(const QString &settingsFolder)
{
    const QFileInfo folder(settingsFolder);
    // Escaped because the folder's name becomes part of a pattern, where a dot or bracket would
    // otherwise have a special meaning.
    const QString base = QRegularExpression::escape(folder.fileName());
    // For a folder "Settings", "Settings.new-1234-0a1b2c3d" matches and yields process id 1234,
    // while "Settings.new-0a1b2c3d" has no id and falls to the second pattern. Both are anchored,
    // so longer names beside the folder are left alone.
    const QRegularExpression named(
        QStringLiteral("^%1\\.new-([0-9]{1,10})-[0-9a-f]{8}$").arg(base));
    const QRegularExpression unnamed(QStringLiteral("^%1\\.new-[0-9a-f]{8}$").arg(base));
    const QDir parent = folder.dir();
    const QStringList names
        = parent.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = parent.filePath(name);
        const QRegularExpressionMatch match = named.match(name);
        bool abandoned = false;
        if (match.hasMatch())
            abandoned = !platform::processRuns(match.captured(1).toLongLong());
        else if (unnamed.match(name).hasMatch())
            abandoned = QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime())
                > unnamedStagingAgeSeconds;
        if (!abandoned || !platform::isOwnFolder(path))
            continue;
        // writeSnapshot holds the same kind of lock on its staging folder while it works, so
        // failing to get it means the folder is in use. The lock stays held through the removal.
        const platform::FolderLock unused(path);
        if (unused.held() && QDir(path).removeRecursively())
            qCInfo(platform::lcStore).noquote()
                << QStringLiteral("removed %1, left by a save that was never finished").arg(path);
    }
}

} // namespace

bool writeSnapshot(const QString &settingsFolder, const SnapshotValues &values,
                   const SnapshotColors &colors)
{
    // Runs before this save's own staging folder exists, so that folder is not among the
    // candidates for removal.
    removeAbandonedStaging(settingsFolder);
    const QString staging = temporaryNameBeside(settingsFolder);
    // The folder has to exist before the lock on it is taken in the next statement.
    const bool made = QDir().mkpath(staging);
    const platform::FolderLock writing(staging); // held until the folder is in its place
    if (!made || !writeSnapshotFiles(staging, values, colors)) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("could not write the settings to %1").arg(staging);
        QDir(staging).removeRecursively();
        return false;
    }

    const QFileInfo old(settingsFolder);
    // exists() follows links and is false for a dangling one, which still occupies the name;
    // isSymLink() catches that case.
    const bool oldExists = old.exists() || old.isSymLink();
    // Done after the new files are complete, so a failed write returns before the old folder is
    // touched. A link, a plain file or a damaged folder is set aside here instead of reaching the
    // exchange below, whose old content is deleted.
    if (oldExists && (!old.isDir() || old.isSymLink() || !isSnapshotIntact(settingsFolder)))
        moveAside(settingsFolder);

    // Succeeds when the name is free, as on a first save or after the old folder was moved aside.
    if (renameNoReplace(staging, settingsFolder))
        return true;
    if (exchangePaths(staging, settingsFolder)) {
        // staging now holds the previous snapshot, replaced safely: drop it.
        QDir(staging).removeRecursively();
        return true;
    }
    // No atomic swap here: replace the two files one by one, each atomically.
    QDir(staging).removeRecursively();
    // Needs a folder already in place; values and colours are encoded again from the arguments
    // because staging has been deleted.
    if (QFileInfo(settingsFolder).isDir() && writeSnapshotFiles(settingsFolder, values, colors))
        return true;
    qCWarning(platform::lcStore).noquote()
        << QStringLiteral("could not write the settings to %1").arg(settingsFolder);
    return false;
}

} // namespace store
