/*
 * Converts between property-list files and QVariant trees. Reading loads and checks the bytes,
 * parses them and copies the libplist tree into Qt values, so that the result outlives the tree;
 * writing builds a libplist tree, encodes it as XML and hands it to the file writer. Both
 * directions recurse through one function that switches on the type and calls the array and
 * dictionary helpers, passing the depth down. One unsupported value anywhere fails the whole
 * conversion.
 */
#include "platform/PropertyList.h"

#include "platform/Log.h"
#include "platform/PlistSupport.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <memory>

namespace platform {

using plistsupport::PlistPtr;

namespace {

// Property-list dates count seconds from 2001-01-01 00:00 UTC.
QDateTime referenceDate()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
}

QVariant fromPlist(plist_t node, int depth);

// An empty array gives a valid empty list; an invalid QVariant is kept for failure, and one bad
// element fails the array.
QVariant arrayFromPlist(plist_t node, int depth)
{
    QVariantList list;
    const std::vector<plist_t> items = plistsupport::arrayItems(node);
    list.reserve(qsizetype(items.size()));
    for (const plist_t element : items) {
        QVariant item = fromPlist(element, depth + 1);
        if (!item.isValid())
            return {};
        list.append(std::move(item));
    }
    return list;
}

QVariant dictFromPlist(plist_t node, int depth)
{
    QVariantMap map;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    if (!iter)
        return map;
    const std::unique_ptr<void, decltype(&free)> iterOwner(iter, &free);
    for (;;) {
        char *key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iter, &key, &value);
        if (!key) // past the last entry
            return map;
        // The key is a copy to be freed in each round, while value stays owned by the dictionary.
        const std::unique_ptr<char, decltype(&free)> keyOwner(key, &free);
        QVariant item = fromPlist(value, depth + 1);
        if (!item.isValid())
            return {};
        // The map sorts by key, so the file's order is not kept, and a repeated key keeps its last
        // value.
        map.insert(QString::fromUtf8(key), std::move(item));
    }
}

// An invalid QVariant for anything that has no value type here.
QVariant fromPlist(plist_t node, int depth)
{
    // The root is depth 0, so a leaf inside 256 nested containers arrives at depth 256 and still
    // passes.
    if (!node || depth > plistsupport::maxNesting)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT: {
        // Negative integers are kept in two's complement.
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // All 64 bits set thus read as -1.
        return qint64(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        return QString::fromUtf8(text, qsizetype(length));
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char *bytes = plist_get_data_ptr(node, &length);
        return QByteArray(bytes, qsizetype(length));
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // 1 second and 500000 microseconds become 1500 ms; what is finer than a millisecond is
        // dropped.
        return referenceDate().addMSecs(qint64(seconds) * 1000 + microseconds / 1000);
    }
    case PLIST_UID: {
        uint64_t value = 0;
        plist_get_uid_val(node, &value);
        // Kept unsigned, unlike a plain integer, so the two can be told apart; toPlist() would
        // write it as an integer.
        return QVariant::fromValue(quint64(value));
    }
    case PLIST_ARRAY:
        return arrayFromPlist(node, depth);
    case PLIST_DICT:
        return dictFromPlist(node, depth);
    default:
        return {};
    }
}

plist_t toPlist(const QVariant &value, int depth, QString *problem);

// Returns a node the caller owns, or null on failure. The unique pointer frees the half-built
// array, with the items it took over, on an early return.
plist_t arrayToPlist(const QVariantList &list, int depth, QString *problem)
{
    PlistPtr array(plist_new_array());
    for (const QVariant &item : list) {
        plist_t node = toPlist(item, depth + 1, problem);
        if (!node)
            return nullptr;
        plist_array_append_item(static_cast<plist_t>(array.get()), node);
    }
    return static_cast<plist_t>(array.release());
}

plist_t dictToPlist(const QVariantMap &map, int depth, QString *problem)
{
    PlistPtr dict(plist_new_dict());
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // libplist takes the key as a C string, which would end at the NUL.
        if (it.key().contains(QChar(0))) {
            *problem = QStringLiteral("a key holds a NUL character");
            return nullptr;
        }
        plist_t node = toPlist(it.value(), depth + 1, problem);
        if (!node)
            return nullptr;
        plist_dict_set_item(static_cast<plist_t>(dict.get()), it.key().toUtf8().constData(), node);
    }
    return static_cast<plist_t>(dict.release());
}

plist_t toPlist(const QVariant &value, int depth, QString *problem)
{
    if (depth > plistsupport::maxNesting) {
        *problem = QStringLiteral("nested too deeply");
        return nullptr;
    }
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        return dictToPlist(value.toMap(), depth, problem);
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        QVariantMap map;
        // Going through the sorted map writes the keys in a fixed order, whatever order the hash
        // has.
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return dictToPlist(map, depth, problem);
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return arrayToPlist(value.toList(), depth, problem);
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.contains(QChar(0))) {
            *problem = QStringLiteral("a string holds a NUL character");
            return nullptr;
        }
        return plist_new_string(text.toUtf8().constData());
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::Bool:
        return plist_new_bool(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        // -1 is stored as 64 set bits, which fromPlist() turns back into -1.
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return plist_new_uint(uint64_t(value.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return plist_new_real(value.toDouble());
    case QMetaType::QDateTime: {
        const qint64 ms = referenceDate().msecsTo(value.toDateTime());
        // 1500 ms is split into 1 second and 500000 microseconds.
        return plist_new_date(int32_t(ms / 1000), int32_t((ms % 1000) * 1000));
    }
    // An invalid QVariant has nothing to stand for it, so even one deep inside a map stops the
    // write.
    case QMetaType::UnknownType:
        *problem = QStringLiteral("no value");
        return nullptr;
    default:
        *problem = QStringLiteral("no property-list type for %1")
                       .arg(QString::fromLatin1(value.metaType().name()));
        return nullptr;
    }
}

} // namespace

std::optional<QVariant> readPropertyList(const QString &path, qint64 maxBytes)
{
    const std::optional<QByteArray> bytes = plistsupport::readBoundedFile(path, maxBytes);
    if (!bytes)
        return std::nullopt;
    const PlistPtr root = plistsupport::parse(*bytes, path);
    if (!root)
        return std::nullopt;
    QVariant value = fromPlist(static_cast<plist_t>(root.get()), 0);
    if (!value.isValid()) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("unsupported property-list contents: %1").arg(path);
        return std::nullopt;
    }
    return value;
}

bool writePropertyList(const QString &path, const QVariant &value)
{
    QString problem;
    // The whole tree is built before the file is touched, so a value that cannot be stored leaves
    // the old file as it was.
    const PlistPtr root(toPlist(value, 0, &problem));
    if (!root) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("cannot write %1 as a property list: %2").arg(path, problem);
        return false;
    }
    char *xml = nullptr;
    uint32_t length = 0;
    {
        // Reals become text in this call; the block gives the thread its locale back right after.
        const plistsupport::CLocaleScope cLocale;
        plist_to_xml(static_cast<plist_t>(root.get()), &xml, &length);
    }
    // The buffer is libplist's and goes back through its own free function, after the write below.
    // A null pointer is left alone.
    const std::unique_ptr<char, decltype(&plist_to_xml_free)> text(xml, &plist_to_xml_free);
    if (!xml) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("cannot encode the property list for %1").arg(path);
        return false;
    }
    return plistsupport::writeWholeFile(path, xml, qint64(length));
}

} // namespace platform
