/*
 * Writes a list of colours as a binary keyed archive and reads such archives back. Objects sit in
 * one flat table, "$objects", and refer to each other by UID, their index in it. Writing computes
 * those indexes up front in archiveOf() and then appends the objects in the matching order.
 * Reading goes from "$top" through ArchiveReader, which resolves each reference with object(),
 * checks the class it names and decodes the component text. One bad member refuses the whole
 * archive, and the first reason found is logged.
 */
#include "platform/KeyedArchive.h"

#include "platform/Log.h"
#include "platform/PlistSupport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace platform {

using plistsupport::PlistPtr;

namespace {

// The limit given to readBoundedFile: 1 MiB.
constexpr qint64 maxArchiveBytes = 1 << 20;
constexpr uint64_t archiveVersion = 100000;
// NSColorSpace codes: calibrated and device RGB carry "NSRGB", calibrated and device white
// "NSWhite".
constexpr uint64_t calibratedRGB = 1;
constexpr uint64_t deviceRGB = 2;
constexpr uint64_t calibratedWhite = 3;
constexpr uint64_t deviceWhite = 4;

// Lends the raw node to the library's calls; the PlistPtr goes on owning it.
plist_t node(const PlistPtr &p)
{
    return static_cast<plist_t>(p.get());
}

// ---- writing

plist_t classDictionary(const char *name, std::initializer_list<const char *> classes)
{
    // Setting or appending a node hands it to its container, so the caller has only the returned
    // dictionary to place.
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "$classname", plist_new_string(name));
    plist_t list = plist_new_array();
    for (const char *c : classes)
        plist_array_append_item(list, plist_new_string(c));
    plist_dict_set_item(dict, "$classes", list);
    return dict;
}

// std::to_chars ignores the locale, so the decimal separator is a point everywhere. Values outside
// 0 to 1 are clamped: 0.5 gives "0.5", 1.2 gives "1".
void appendComponent(std::string &text, double value)
{
    // The shortest form that reads back to the same double; a few dozen characters at most.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::clamp(value, 0.0, 1.0));
    if (!text.empty())
        text += ' ';
    text.append(buffer, result.ptr);
}

// The component text "r g b a" with its terminating NUL.
QByteArray rgbText(const ArchivedColor &color)
{
    // Opaque red 1, green 0.5, blue 0 becomes "1 0.5 0 1" and a NUL, 10 bytes.
    std::string text;
    for (const double component : {color.red, color.green, color.blue, color.alpha})
        appendComponent(text, component);
    return QByteArray(text.data(), qsizetype(text.size())) + '\0';
}

// Every colour is written as calibrated RGB, so one read from a white space goes back out with
// three equal components.
plist_t colorObject(const ArchivedColor &color, uint64_t classUid)
{
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "NSColorSpace", plist_new_uint(calibratedRGB));
    const QByteArray text = rgbText(color);
    plist_dict_set_item(dict, "NSRGB", plist_new_data(text.constData(), uint64_t(text.size())));
    plist_dict_set_item(dict, "$class", plist_new_uid(classUid));
    return dict;
}

// Checked before writing because std::clamp lets a NaN through and would quietly turn an infinity
// into 0 or 1.
bool isFinite(const ArchivedColor &c)
{
    return std::isfinite(c.red) && std::isfinite(c.green) && std::isfinite(c.blue)
        && std::isfinite(c.alpha);
}

// $objects: "$null", the array, the colours with the colour class after the first colour, the
// array class last (the order a keyed archiver writes them in).
PlistPtr archiveOf(const QList<ArchivedColor> &colors)
{
    // Slot 0 is "$null", 1 the array, 2 the first colour, so the colour class is 3. With three
    // colours the other two take 4 and 5 and the array class 6, which is 3 + 3. An empty list has
    // no colour class, and the array class moves up to 2.
    const uint64_t colorClassUid = 3;
    const uint64_t arrayClassUid = colors.isEmpty() ? 2 : uint64_t(colors.size()) + 3;

    PlistPtr objects(plist_new_array());
    plist_t list = node(objects);
    plist_array_append_item(list, plist_new_string("$null"));

    plist_t array = plist_new_dict();
    plist_t members = plist_new_array();
    // The first colour is at 2; later ones skip the class at 3, so index 1 gives 4. These numbers
    // must agree with the order of the appends below.
    for (qsizetype i = 0; i < colors.size(); ++i)
        plist_array_append_item(members, plist_new_uid(i == 0 ? 2 : uint64_t(i) + 3));
    plist_dict_set_item(array, "NS.objects", members);
    plist_dict_set_item(array, "$class", plist_new_uid(arrayClassUid));
    plist_array_append_item(list, array);

    for (qsizetype i = 0; i < colors.size(); ++i) {
        plist_array_append_item(list, colorObject(colors.at(i), colorClassUid));
        if (i == 0)
            plist_array_append_item(list, classDictionary("NSColor", {"NSColor", "NSObject"}));
    }
    plist_array_append_item(list, classDictionary("NSArray", {"NSArray", "NSObject"}));

    PlistPtr root(plist_new_dict());
    plist_dict_set_item(node(root), "$archiver", plist_new_string("NSKeyedArchiver"));
    plist_dict_set_item(node(root), "$version", plist_new_uint(archiveVersion));
    plist_t top = plist_new_dict();
    plist_dict_set_item(top, "root", plist_new_uid(1));
    plist_dict_set_item(node(root), "$top", top);
    // Released because the root dictionary now owns the table; keeping it in both would free it
    // twice.
    plist_dict_set_item(node(root), "$objects", objects.release());
    return root;
}

// ---- reading

class ArchiveReader
{
public:
    // Borrows the tree: the root must outlive the reader, whose table holds plain pointers into
    // it.
    explicit ArchiveReader(plist_t root) : m_root(root) { }

    std::optional<QList<ArchivedColor>> colors()
    {
        if (!PLIST_IS_DICT(m_root))
            return refuse("not a dictionary");
        plist_t archiver = plist_dict_get_item(m_root, "$archiver");
        if (!PLIST_IS_STRING(archiver)
            || plist_string_val_compare(archiver, "NSKeyedArchiver") != 0)
            return refuse("not a keyed archive");
        plist_t objects = plist_dict_get_item(m_root, "$objects");
        if (!PLIST_IS_ARRAY(objects))
            return refuse("no object table");
        // Filled before the first call of object(), which looks every UID up here.
        m_objects = plistsupport::arrayItems(objects);
        plist_t top = plist_dict_get_item(m_root, "$top");
        if (!PLIST_IS_DICT(top))
            return refuse("no top object");
        const plist_t array = object(plist_dict_get_item(top, "root"));
        // object() has already recorded the reason, so nothing is added.
        if (!array)
            return std::nullopt;
        // If the class itself could not be resolved, hasClass() has left a more exact reason, and
        // refuse() keeps that one.
        if (!hasClass(array, {"NSArray", "NSMutableArray"}))
            return refuse("the root is not an array");
        plist_t members = plist_dict_get_item(array, "NS.objects");
        if (!PLIST_IS_ARRAY(members))
            return refuse("the array has no members");
        QList<ArchivedColor> result;
        for (const plist_t member : plistsupport::arrayItems(members)) {
            const std::optional<ArchivedColor> color = colorOf(object(member));
            if (!color)
                return std::nullopt;
            result.append(*color);
        }
        return result;
    }

    const QString &reason() const { return m_reason; }

private:
    // Keeps the first reason, the one closest to the damage.
    std::nullopt_t refuse(const char *reason)
    {
        if (m_reason.isEmpty())
            m_reason = QString::fromLatin1(reason);
        return std::nullopt;
    }

    // A reference is a UID, or in XML archives a dictionary {"CF$UID": n}.
    static std::optional<uint64_t> uidOf(plist_t ref)
    {
        uint64_t value = 0;
        if (PLIST_IS_UID(ref)) {
            plist_get_uid_val(ref, &value);
            return value;
        }
        // Exactly one key, so that a larger dictionary which happens to hold "CF$UID" is not taken
        // for a reference.
        if (PLIST_IS_DICT(ref) && plist_dict_get_size(ref) == 1) {
            plist_t number = plist_dict_get_item(ref, "CF$UID");
            if (PLIST_IS_UINT(number)) {
                plist_get_uint_val(number, &value);
                return value;
            }
        }
        return std::nullopt;
    }

    // The dictionary a reference names; null (refused) for a bad or "$null" reference.
    plist_t object(plist_t ref)
    {
        const std::optional<uint64_t> uid = uidOf(ref);
        if (!uid) {
            refuse("a reference is not a UID");
            return nullptr;
        }
        if (*uid == 0) {
            refuse("a reference names no object ($null)");
            return nullptr;
        }
        // UIDs come from the file and are checked before they index the table: with 7 objects the
        // highest valid one is 6.
        if (*uid >= m_objects.size()) {
            refuse("a UID is out of range");
            return nullptr;
        }
        plist_t target = m_objects[*uid];
        if (!PLIST_IS_DICT(target)) {
            refuse("a UID names no object");
            return nullptr;
        }
        return target;
    }

    // Compares "$classname" alone and does not look at the "$classes" chain, so a subclass under
    // another name does not match. A plain mismatch returns false without a reason; the caller
    // supplies one that fits.
    bool hasClass(plist_t dict, std::initializer_list<const char *> names)
    {
        plist_t classDict = object(plist_dict_get_item(dict, "$class"));
        if (!classDict)
            return false;
        plist_t name = plist_dict_get_item(classDict, "$classname");
        if (!PLIST_IS_STRING(name)) {
            refuse("a class has no name");
            return false;
        }
        for (const char *wanted : names) {
            if (plist_string_val_compare(name, wanted) == 0)
                return true;
        }
        return false;
    }

    // Numbers separated by white space, with or without terminating NULs.
    static std::optional<QList<double>> components(plist_t text)
    {
        // The bytes still belong to the node; the length, not a terminator, marks their end.
        uint64_t length = 0;
        const char *bytes = nullptr;
        if (PLIST_IS_DATA(text))
            bytes = plist_get_data_ptr(text, &length);
        else if (PLIST_IS_STRING(text))
            bytes = plist_get_string_ptr(text, &length);
        if (!bytes)
            return std::nullopt;
        const char *end = bytes + length;
        // A NUL is not white space here, so left in place it would stick to the last number and
        // make it unreadable.
        while (end > bytes && end[-1] == '\0')
            --end;
        QList<double> values;
        const char *p = bytes;
        auto isSpace = [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        };
        while (p < end) {
            if (isSpace(*p)) {
                ++p;
                continue;
            }
            const char *tokenEnd = p;
            while (tokenEnd < end && !isSpace(*tokenEnd))
                ++tokenEnd;
            double value = 0;
            // The number must fill its token: "0.5x" stops early and is refused. So are "nan",
            // "inf" and a fifth number.
            const auto [stop, error] = std::from_chars(p, tokenEnd, value);
            if (error != std::errc() || stop != tokenEnd || !std::isfinite(value)
                || values.size() >= 4)
                return std::nullopt;
            values.append(std::clamp(value, 0.0, 1.0));
            p = tokenEnd;
        }
        return values;
    }

    std::optional<ArchivedColor> colorOf(plist_t dict)
    {
        // Null when object() refused the reference; its reason stands.
        if (!dict)
            return std::nullopt;
        if (!hasClass(dict, {"NSColor"}))
            return refuse("an array member is not a colour");
        plist_t spaceNode = plist_dict_get_item(dict, "NSColorSpace");
        uint64_t space = 0;
        if (!PLIST_IS_UINT(spaceNode))
            return refuse("a colour has no colour space");
        plist_get_uint_val(spaceNode, &space);
        // Calibrated and device values are taken as they are, with no conversion between the two.
        if (space == calibratedRGB || space == deviceRGB) {
            const std::optional<QList<double>> c = components(plist_dict_get_item(dict, "NSRGB"));
            if (!c || c->size() < 3)
                return refuse("unreadable RGB components");
            // Three components mean an opaque colour; a fourth is the alpha.
            return ArchivedColor {c->at(0), c->at(1), c->at(2), c->size() == 4 ? c->at(3) : 1.0};
        }
        if (space == calibratedWhite || space == deviceWhite) {
            const std::optional<QList<double>> c = components(plist_dict_get_item(dict, "NSWhite"));
            if (!c || c->isEmpty() || c->size() > 2)
                return refuse("unreadable white components");
            // Grey spreads to all three channels: "0.5 0.25" gives red, green and blue 0.5 with
            // alpha 0.25.
            const double white = c->at(0);
            return ArchivedColor {white, white, white, c->size() == 2 ? c->at(1) : 1.0};
        }
        return refuse("a colour in an unsupported colour space");
    }

    plist_t m_root;
    std::vector<plist_t> m_objects;
    QString m_reason;
};

} // namespace

bool writeColorArchive(const QString &path, const QList<ArchivedColor> &colors)
{
    if (!std::all_of(colors.cbegin(), colors.cend(), isFinite)) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("not writing %1: a colour component is not a number").arg(path);
        return false;
    }
    const PlistPtr root = archiveOf(colors);
    char *bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(node(root), &bin, &length);
    // The library allocated the buffer, so its own function must free it, on every way out. A null
    // pointer is never passed to the deleter.
    const std::unique_ptr<char, decltype(&plist_to_bin_free)> bytes(bin, &plist_to_bin_free);
    if (!bin) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("cannot encode the colour archive for %1").arg(path);
        return false;
    }
    return plistsupport::writeWholeFile(path, bin, qint64(length));
}

// An archive of an empty array gives an empty list, while nullopt means the file could not be
// read, parsed or accepted. Callers must keep the two apart.
std::optional<QList<ArchivedColor>> readColorArchive(const QString &path)
{
    const std::optional<QByteArray> bytes = plistsupport::readBoundedFile(path, maxArchiveBytes);
    if (!bytes)
        return std::nullopt;
    const PlistPtr root = plistsupport::parse(*bytes, path);
    if (!root)
        return std::nullopt;
    ArchiveReader reader(node(root));
    std::optional<QList<ArchivedColor>> colors = reader.colors();
    if (!colors)
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("refused colour archive %1: %2").arg(path, reader.reason());
    return colors;
}

} // namespace platform
