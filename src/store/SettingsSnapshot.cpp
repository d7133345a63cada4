#include "store/SettingsSnapshot.h"

#include "platform/Leftovers.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "store/FileMoves.h"
#include "store/StoredNumbers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <QVariantList>

namespace store {

namespace {

QString emptyAsZero(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString zeroAsEmpty(const QString &text)
{
    return text == QLatin1String("0") ? QString() : text;
}

// Reads one position of the texts; false when it had to keep its default.
class TextReader
{
public:
    explicit TextReader(const QVariantList &texts) : texts(texts) { }

    bool intact = true;

    void readInt(int position, int &into)
    {
        if (const QString *text = at(position))
            into = leadingInt(*text);
    }
    void readText(int position, QString &into)
    {
        if (const QString *text = at(position))
            into = *text;
    }
    void readTextZeroEmpty(int position, QString &into)
    {
        if (const QString *text = at(position))
            into = zeroAsEmpty(*text);
    }

private:
    const QString *at(int position)
    {
        if (position >= texts.size() || texts.at(position).typeId() != QMetaType::QString) {
            intact = false;
            return nullptr;
        }
        current = texts.at(position).toString();
        return &current;
    }
    const QVariantList &texts;
    QString current;
};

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
    return platform::writeColorArchive(snapshotColorsPath(folder), encodeSnapshotColors(colors))
        && platform::writePropertyList(snapshotTextsPath(folder), texts);
}

} // namespace

QStringList encodeSnapshot(const SnapshotValues &v)
{
    const auto number = [](int value) { return QString::number(value); };
    QStringList texts {
        number(v.mouseState),      number(v.cursorIndex),   number(v.glowState),
        number(v.glowIndex),       emptyAsZero(v.glowSize), emptyAsZero(v.outlineWidth),
        number(v.formatIndex),     number(v.qualityIndex),  emptyAsZero(v.baseName),
        number(v.writeState),      number(v.presetIndex),   number(v.cornerIndex),
        emptyAsZero(v.xOffset),    emptyAsZero(v.yOffset),  emptyAsZero(v.clipWidth),
        emptyAsZero(v.clipHeight), number(v.clipState),     number(v.scaleIndex),
        number(v.delayState),      number(v.delayIndex),    number(v.overrideState),
        emptyAsZero(v.pointX),     emptyAsZero(v.pointY),   emptyAsZero(v.shadowSize)};
    while (texts.size() < snapshotTextCount)
        texts << texts.at(22);
    return texts;
}

QList<platform::ArchivedColor> encodeSnapshotColors(const SnapshotColors &c)
{
    return {c.glowFill, c.glowOutline, c.clip, c.shadow, c.glowFill, c.glowFill};
}

void decodeSnapshot(const QVariant &root, DecodedSnapshot &into)
{
    const QVariantList texts
        = root.typeId() == QMetaType::QVariantList ? root.toList() : QVariantList();
    TextReader read(texts);
    SnapshotValues &v = into.values;
    read.readInt(0, v.mouseState);
    read.readInt(1, v.cursorIndex);
    read.readInt(2, v.glowState);
    read.readInt(3, v.glowIndex);
    read.readTextZeroEmpty(4, v.glowSize);
    read.readTextZeroEmpty(5, v.outlineWidth);
    read.readInt(6, v.formatIndex);
    read.readInt(7, v.qualityIndex);
    read.readTextZeroEmpty(8, v.baseName);
    read.readInt(9, v.writeState);
    read.readInt(11, v.cornerIndex);
    read.readText(12, v.xOffset);
    read.readText(13, v.yOffset);
    read.readTextZeroEmpty(14, v.clipWidth);
    read.readTextZeroEmpty(15, v.clipHeight);
    read.readInt(16, v.clipState);
    read.readInt(17, v.scaleIndex);
    read.readInt(18, v.delayState);
    read.readInt(19, v.delayIndex);
    read.readInt(20, v.overrideState);
    read.readTextZeroEmpty(21, v.pointX);
    read.readTextZeroEmpty(22, v.pointY);
    read.readTextZeroEmpty(23, v.shadowSize);
    into.valuesIntact = read.intact;
}

void decodeSnapshotColors(const QList<platform::ArchivedColor> &archived, DecodedSnapshot &into)
{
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
    decodeSnapshotColors(colors.value_or(QList<platform::ArchivedColor>()), read);
    const auto texts = platform::readPropertyList(snapshotTextsPath(settingsFolder));
    decodeSnapshot(texts.value_or(QVariant()), read);
    if (!read.colorsIntact || !read.valuesIntact)
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("the saved settings in %1 are incomplete; the rest "
                              "take their defaults")
                   .arg(settingsFolder);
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
    const QString base = QRegularExpression::escape(folder.fileName());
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
    removeAbandonedStaging(settingsFolder);
    const QString staging = settingsFolder
        + QStringLiteral(".new-%1-").arg(QCoreApplication::applicationPid())
        + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    const bool made = QDir().mkpath(staging);
    const platform::FolderLock writing(staging); // held until the folder is in its place
    if (!made || !writeSnapshotFiles(staging, values, colors)) {
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("could not write the settings to %1").arg(staging);
        QDir(staging).removeRecursively();
        return false;
    }

    const QFileInfo old(settingsFolder);
    const bool oldExists = old.exists() || old.isSymLink();
    if (oldExists && (!old.isDir() || old.isSymLink() || !isSnapshotIntact(settingsFolder)))
        moveAside(settingsFolder);

    if (renameNoReplace(staging, settingsFolder))
        return true;
    if (exchangePaths(staging, settingsFolder)) {
        // staging now holds the previous snapshot, replaced safely: drop it.
        QDir(staging).removeRecursively();
        return true;
    }
    // No atomic swap here: replace the two files one by one, each atomically.
    QDir(staging).removeRecursively();
    if (QFileInfo(settingsFolder).isDir() && writeSnapshotFiles(settingsFolder, values, colors))
        return true;
    qCWarning(platform::lcStore).noquote()
        << QStringLiteral("could not write the settings to %1").arg(settingsFolder);
    return false;
}

} // namespace store
