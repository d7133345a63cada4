/*
 * Reads, repairs in memory and writes the list of presets, and keeps the colour of each in a file
 * named by its id. Reading fills gaps with defaults and clears the intact flag; writing reads the
 * old file again through the same code to learn whether it must be moved aside first. Colour file
 * paths all come from presetColorPath, whose empty result stops a read, a write or a removal
 * before it reaches the disk.
 */
#include "store/PresetList.h"

#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "store/FileMoves.h"
#include "store/UnusableFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVariantList>

namespace store {

namespace {

const QString nameKey = QStringLiteral("name");
const QString idKey = QStringLiteral("tsecs");

bool keyDefaultsToZero(const QString &key)
{
    return key == QLatin1String("start") || key == QLatin1String("x1") || key == QLatin1String("x2")
        || key == QLatin1String("x3");
}

// One element of the file as a record; false when something had to be replaced.
bool readRecord(const QVariantMap &dictionary, PresetRecord &record)
{
    bool complete = true;
    // The loop runs over the ten known keys, not over the dictionary, so a record always ends up
    // with all ten as texts and a key outside them is not copied.
    for (const QString &key : presetKeys()) {
        const QVariant value = dictionary.value(key);
        // A missing key gives an invalid QVariant, so it takes the same branch as a value of
        // another type.
        if (value.typeId() == QMetaType::QString) {
            record.insert(key, value.toString());
        } else {
            record.insert(key, keyDefaultsToZero(key) ? QStringLiteral("0") : QString());
            complete = false;
        }
    }
    const QString id = record.value(idKey).toString();
    // An empty id is accepted as it stands and leaves the record complete. An id such as "../x" is
    // replaced by the empty text and marks it incomplete.
    if (!id.isEmpty() && !isPresetId(id)) {
        record.insert(idKey, QString());
        complete = false;
    }
    return complete;
}

// A missing file counts as intact because there is nothing to keep. A link without a target does
// not: it goes on to readPresetList, which reports it as not intact.
bool isPresetFileIntact(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return true;
    const std::optional<PresetFile> read = readPresetList(file);
    return read && read->intact;
}

} // namespace

// This order is not the one a record iterates in: PresetRecord is a QVariantMap, which sorts by
// key.
const QStringList &presetKeys()
{
    static const QStringList keys {nameKey,
                                   idKey,
                                   QStringLiteral("start"),
                                   QStringLiteral("xpos"),
                                   QStringLiteral("ypos"),
                                   QStringLiteral("wid"),
                                   QStringLiteral("hei"),
                                   QStringLiteral("x1"),
                                   QStringLiteral("x2"),
                                   QStringLiteral("x3")};
    return keys;
}

bool isPresetId(const QString &id)
{
    // Eighteen digits stay within a qint64: the largest, 999999999999999999, is below its limit of
    // 9223372036854775807.
    if (id.isEmpty() || id.size() > 18)
        return false;
    for (const QChar c : id) {
        // Compared with the ASCII digits directly, as QChar::isDigit would also accept digits of
        // other scripts.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString presetColorPath(const QString &presetsFolder, const QString &id)
{
    // Without a folder the result would be "/" plus the id, a path at the root of the file system.
    if (presetsFolder.isEmpty() || !isPresetId(id))
        return {};
    return presetsFolder + QLatin1Char('/') + id;
}

// Given 100, with "100" in a record and a file "101" in the folder, the result is "102".
QString newPresetId(qint64 seconds, const QList<PresetRecord> &records,
                    const QString &presetsFolder)
{
    QSet<QString> taken;
    for (const PresetRecord &record : records)
        taken.insert(record.value(idKey).toString());
    // A negative number would carry a minus sign, which isPresetId refuses.
    qint64 candidate = qMax<qint64>(seconds, 0);
    for (int attempt = 0; attempt < 1000000; ++attempt, ++candidate) {
        const QString id = QString::number(candidate);
        const QString path = presetColorPath(presetsFolder, id);
        // exists() follows links, so a link without a target needs the second test to count as
        // taken. With no folder the path is empty, and the records alone decide.
        if (!taken.contains(id) && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return id;
    }
    return QString::number(candidate);
}

// The texts go in as given, with no check here; only corner is converted, to decimal text.
PresetRecord makePresetRecord(const QString &name, const QString &id, int corner,
                              const QString &xOffset, const QString &yOffset, const QString &width,
                              const QString &height)
{
    return PresetRecord {{nameKey, name},
                         {idKey, id},
                         {QStringLiteral("start"), QString::number(corner)},
                         {QStringLiteral("xpos"), xOffset},
                         {QStringLiteral("ypos"), yOffset},
                         {QStringLiteral("wid"), width},
                         {QStringLiteral("hei"), height},
                         {QStringLiteral("x1"), QStringLiteral("0")},
                         {QStringLiteral("x2"), QStringLiteral("0")},
                         {QStringLiteral("x3"), QStringLiteral("0")}};
}

std::optional<PresetFile> readPresetList(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    PresetFile read;
    // A folder or a link without a target is never handed to the parser; it leaves root empty and
    // joins the damaged files below, where isFile() picks which of the two is reported.
    const std::optional<QVariant> root
        = info.isFile() ? platform::readPropertyList(file) : std::nullopt;
    if (!root || root->typeId() != QMetaType::QVariantList) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("%1 is not a list of presets").arg(file);
        noteUnusableFile(info.isFile() ? Unusable::Damaged : Unusable::NotAFile, file);
        // An empty, not intact list is returned instead of nothing, so that callers can tell an
        // unreadable file from a missing one.
        read.intact = false;
        return read;
    }
    // An array of a dictionary, a number and a dictionary gives two records and intact false.
    for (const QVariant &element : root->toList()) {
        if (element.typeId() != QMetaType::QVariantMap) {
            read.intact = false;
            continue;
        }
        PresetRecord record;
        if (!readRecord(element.toMap(), record))
            read.intact = false;
        read.records << record;
    }
    if (!read.intact) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("some presets of %1 could not be read").arg(file);
        noteUnusableFile(Unusable::Damaged, file);
    }
    return read;
}

bool writePresetList(const QString &file, const QList<PresetRecord> &records)
{
    // The old file must be judged and moved before the write, which puts the new list at the same
    // path.
    if (!isPresetFileIntact(file))
        moveAside(file);
    QVariantList array;
    for (const PresetRecord &record : records)
        array << record;
    if (platform::writePropertyList(file, array))
        return true;
    qCWarning(platform::lcStore).noquote() << QStringLiteral("could not write %1").arg(file);
    return false;
}

std::optional<platform::ArchivedColor> readPresetColor(const QString &presetsFolder,
                                                       const QString &id)
{
    const QString path = presetColorPath(presetsFolder, id);
    // A missing colour file is no damage: it gives nothing, without a log line or a note.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    const auto colors = platform::readColorArchive(path);
    // An archive that decodes to no colours is treated as unreadable, which also keeps first()
    // below from being called on an empty list.
    if (!colors || colors->isEmpty()) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("the preset colour file %1 is unreadable").arg(path);
        noteUnusableFile(Unusable::Damaged, path);
        return std::nullopt;
    }
    return colors->first();
}

bool writePresetColor(const QString &presetsFolder, const QString &id,
                      const platform::ArchivedColor &color)
{
    const QString path = presetColorPath(presetsFolder, id);
    // An id that does not qualify gives an empty path: the archive is not written, and the call
    // ends in the same warning and false as a failed write.
    if (!path.isEmpty() && platform::writeColorArchive(path, {color}))
        return true;
    qCWarning(platform::lcStore).noquote()
        << QStringLiteral("could not write the preset colour file %1").arg(path);
    return false;
}

void removePresetColor(const QString &presetsFolder, const QString &id)
{
    const QString path = presetColorPath(presetsFolder, id);
    const QFileInfo info(path);
    // A file already gone passes silently, and a folder of that name is left alone. The link test
    // lets a link without a target be removed too, as isFile() is false for it.
    if (!path.isEmpty() && (info.isFile() || info.isSymLink()) && !QFile::remove(path))
        qCWarning(platform::lcStore).noquote() << QStringLiteral("could not remove %1").arg(path);
}

} // namespace store
