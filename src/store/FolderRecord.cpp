/*
 * Turns a property list into one path-and-bookmark pair and writes such a pair back in the same
 * shape. Reading, writing and removing share a single decoder, so a file counts as readable for
 * the last two exactly when a read would accept it. Both ask that question before they touch the
 * file, and asking also reports a bad file through noteUnusableFile.
 */
#include "store/FolderRecord.h"

#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "store/FileMoves.h"
#include "store/UnusableFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QVariantList>
#include <QVariantMap>

namespace store {

namespace {

std::optional<FolderRecord> decodeFolderRecord(const std::optional<QVariant> &root)
{
    // The exact type is compared because toList also converts some other types, which would let a
    // root that is no array pass.
    if (!root || root->typeId() != QMetaType::QVariantList)
        return std::nullopt;
    const QVariantList array = root->toList();
    if (array.isEmpty() || array.first().typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap dictionary = array.first().toMap();
    FolderRecord record;
    const QVariant path = dictionary.value(QStringLiteral("path"));
    if (path.typeId() == QMetaType::QString)
        record.path = path.toString();
    const QVariant bookmark = dictionary.value(QStringLiteral("bookmark"));
    if (bookmark.typeId() == QMetaType::QByteArray)
        record.bookmark = bookmark.toByteArray();
    return record;
}

} // namespace

std::optional<FolderRecord> readFolderRecord(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile()) {
        // exists() follows links, so a folder here is reported, while a missing file or a link
        // without a target gives nothing silently.
        if (info.exists())
            noteUnusableFile(Unusable::NotAFile, file);
        return std::nullopt;
    }
    const auto record = decodeFolderRecord(platform::readPropertyList(file));
    if (!record)
        noteUnusableFile(Unusable::Damaged, file);
    return record;
}

bool isFolderRecordFileReadable(const QString &file)
{
    const QFileInfo info(file);
    // A link whose target is gone has exists() false but isSymLink() true: it goes on to the read,
    // fails there and counts as unreadable, not as missing.
    return (!info.exists() && !info.isSymLink()) || readFolderRecord(file).has_value();
}

bool writeFolderRecord(const QString &file, const FolderRecord &record)
{
    // This has to come before the write, which puts the new list at the same path.
    if (!isFolderRecordFileReadable(file))
        moveAside(file);
    QVariantMap dictionary {{QStringLiteral("path"), record.path}};
    if (!record.bookmark.isEmpty())
        dictionary.insert(QStringLiteral("bookmark"), record.bookmark);
    if (platform::writePropertyList(file, QVariantList {dictionary}))
        return true;
    qCWarning(platform::lcStore).noquote() << QStringLiteral("could not write %1").arg(file);
    return false;
}

void removeFolderRecord(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return;
    if (!isFolderRecordFileReadable(file))
        moveAside(file);
    else if (!QFile::remove(file))
        qCWarning(platform::lcStore).noquote() << QStringLiteral("could not remove %1").arg(file);
}

} // namespace store
