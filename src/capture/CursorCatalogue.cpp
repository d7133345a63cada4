/*
 * Pairs fixed lists of cursor titles with the platform's cursor pictures and turns the pairs into
 * records, which spriteOfRecord later turns back into sprites for drawing. Pairing goes by
 * position alone, so the order of the titles has to match the order of the pictures passed in. It
 * also builds the numbered title keys for the glow and corner pop-ups.
 */
#include "capture/CursorCatalogue.h"

#include <QVariant>

namespace capture {

namespace {

QStringList numberedKeys(const QString &prefix, int count)
{
    QStringList keys;
    keys.reserve(count);
    // Numbering starts at 0, so a count of 5 ends with the suffix 4.
    for (int i = 0; i < count; ++i)
        keys << prefix + QString::number(i);
    return keys;
}

QList<QVariantMap> records(const QStringList &names, const QList<platform::CursorPicture> &cursors)
{
    QList<QVariantMap> list;
    list.reserve(names.size());
    // The names decide the length: value(i) gives a default-constructed picture when the cursor
    // list is shorter, and surplus cursors are ignored.
    for (qsizetype i = 0; i < names.size(); ++i)
        list << cursorRecord(names[i], cursors.value(i));
    return list;
}

} // namespace

const QStringList &builtInCursorNames()
{
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const QStringList names {
        QStringLiteral("As it is"),
        QStringLiteral("Arrow"),
        QStringLiteral("I-beam"),
        QStringLiteral("Cross hair"),
        QStringLiteral("Closed hand"),
        QStringLiteral("Open hand"),
        QStringLiteral("Pointing hand"),
        QStringLiteral("Resize left"),
        QStringLiteral("Resize right"),
        QStringLiteral("Resize left and right"),
        QStringLiteral("Resize up"),
        QStringLiteral("Resize down"),
        QStringLiteral("Resize up and down"),
        QStringLiteral("Disappearing"),
        QStringLiteral("I-beam vertical layout"),
    };
    return names;
}

const QStringList &folderCursorNames()
{
    static const QStringList names {
        QStringLiteral("Cell"),
        QStringLiteral("Contextual menu"),
        QStringLiteral("Copy"),
        QStringLiteral("Help"),
        QStringLiteral("Make alias"),
        QStringLiteral("Move"),
        QStringLiteral("Not allowed"),
        QStringLiteral("Screenshot selection"),
        QStringLiteral("Screenshot window"),
        QStringLiteral("Resize east"),
        QStringLiteral("Resize east west"),
        QStringLiteral("Resize north"),
        QStringLiteral("Resize northeast"),
        QStringLiteral("Resize northeast southwest"),
        QStringLiteral("Resize north south"),
        QStringLiteral("Resize northwest"),
        QStringLiteral("Resize northwest southeast"),
        QStringLiteral("Resize south"),
        QStringLiteral("Resize southeast"),
        QStringLiteral("Resize southwest"),
        QStringLiteral("Resize west"),
        QStringLiteral("Zoom in"),
        QStringLiteral("Zoom out"),
    };
    return names;
}

QVariantMap cursorRecord(const QString &name, const platform::CursorPicture &cursor)
{
    QVariantMap record {{QStringLiteral("name"), name}};
    // Image and hot spot go in together or not at all, so a record without a picture still carries
    // its name and holds its place in the table.
    if (!cursor.isNull()) {
        record.insert(QStringLiteral("image"),
                      QVariant::fromValue(Picture::fromImage(cursor.image)));
        // Stored as a QPointF, the type that spriteOfRecord reads back with toPointF.
        record.insert(QStringLiteral("hotspot"), QPointF(cursor.hotSpot));
    }
    return record;
}

QList<QVariantMap> builtInCursorRecords(const QList<platform::CursorPicture> &standard)
{
    QList<QVariantMap> list {{{QStringLiteral("name"), builtInCursorNames().first()}}};
    // The first title has no platform cursor, so it is left out of the pairing: standard[0] goes
    // with "Arrow", the second title.
    list << records(builtInCursorNames().mid(1), standard);
    return list;
}

QList<QVariantMap> folderCursorRecords(const QList<platform::CursorPicture> &folder)
{
    return records(folderCursorNames(), folder);
}

CursorSprite spriteOfRecord(const QVariantMap &record)
{
    const QVariant image = record.value(QStringLiteral("image"));
    // A record without an image yields an invalid QVariant, which cannot convert, so the result is
    // an empty sprite.
    if (!image.canConvert<Picture>())
        return {};
    return {image.value<Picture>(), record.value(QStringLiteral("hotspot")).toPointF()};
}

// Gives the same picture and hot spot as going through cursorRecord and spriteOfRecord, without
// building a record.
CursorSprite spriteOf(const platform::CursorPicture &cursor)
{
    if (cursor.isNull())
        return {};
    return {Picture::fromImage(cursor.image), QPointF(cursor.hotSpot)};
}

QStringList glowTitleKeys()
{
    return numberedKeys(QStringLiteral("glowShape"), kGlowCount);
}

QStringList cornerTitleKeys()
{
    return numberedKeys(QStringLiteral("mainStartPopup"), kCornerCount);
}

} // namespace capture
