#include "platform/PlistSupport.h"

#include "platform/FileWriting.h"
#include "platform/Log.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace platform::plistsupport {

// If newlocale fails, m_c stays null and the thread keeps its locale. uselocale acts on the
// calling thread alone, so the object must end on the thread that made it.
CLocaleScope::CLocaleScope() : m_c(newlocale(LC_ALL_MASK, "C", locale_t(nullptr)))
{
    if (m_c)
        m_previous = uselocale(m_c);
}

CLocaleScope::~CLocaleScope()
{
    if (m_c) {
        // The old locale goes back first: a locale must not be freed while a thread still uses it.
        uselocale(m_previous);
        freelocale(m_c);
    }
}

std::optional<QByteArray> readBoundedFile(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    // A missing file is the one refusal that leaves no log line.
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile()) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("not a file: %1").arg(path);
        return std::nullopt;
    }
    if (info.size() > maxBytes) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("file too large (%1 bytes): %2").arg(info.size()).arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Read one byte more than measured, and on to one more than allowed when the file grew
    // since it was measured; asking for maxBytes at once would allocate that much every time.
    QByteArray bytes = file.read(std::min(info.size(), maxBytes) + 1);
    // With 100 bytes measured and 1000 allowed, the first read asks for 101. Getting all 101 shows
    // the file grew, and 900 more are asked for, so at most 1001 arrive: enough to prove it too
    // large.
    if (bytes.size() > info.size())
        bytes += file.read(maxBytes + 1 - bytes.size());
    if (bytes.size() > maxBytes) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("file too large: %1").arg(path);
        return std::nullopt;
    }
    if (bytes.isEmpty()) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("empty file: %1").arg(path);
        return std::nullopt;
    }
    return bytes;
}

namespace {

// Nesting of <array> and <dict> elements, and the number of values (every element but the
// <plist> wrapper: keys are values to libplist too). Comments, CDATA and processing
// instructions are skipped; anything else that merely looks like a tag counts, which errs on
// the side of refusing. An XML list holds each text once, and no text or data takes more once
// parsed than it does in the file: the file's length bounds their bytes.
Shape xmlShape(const QByteArray &bytes, const ShapeLimits &limits)
{
    int depth = 0;
    Shape shape;
    shape.bytes = quint64(bytes.size());
    if (shape.bytes > limits.bytes) {
        shape.problem = Shape::TooLarge;
        return shape;
    }
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype open = bytes.indexOf('<', i);
        if (open < 0)
            break;
        const QByteArrayView rest = QByteArrayView(bytes).sliced(open);
        qsizetype end = -1;
        if (rest.startsWith("<!--")) {
            end = bytes.indexOf("-->", open + 4);
            i = end < 0 ? bytes.size() : end + 3;
            continue;
        }
        if (rest.startsWith("<![CDATA[")) {
            end = bytes.indexOf("]]>", open + 9);
            i = end < 0 ? bytes.size() : end + 3;
            continue;
        }
        end = bytes.indexOf('>', open + 1);
        if (end < 0)
            break;
        QByteArrayView tag = QByteArrayView(bytes).sliced(open + 1, end - open - 1);
        const bool closing = tag.startsWith('/');
        const bool selfClosing = tag.endsWith('/');
        if (closing)
            tag = tag.sliced(1);
        qsizetype nameLength = 0;
        while (nameLength < tag.size()) {
            const char c = tag.at(nameLength);
            if (c == '/' || c == ' ' || c == '\t' || c == '\n' || c == '\r')
                break;
            ++nameLength;
        }
        const QByteArrayView name = tag.first(nameLength);
        if (!closing && !name.isEmpty() && !name.startsWith('?') && !name.startsWith('!')
            && name != "plist" && ++shape.nodes > limits.nodes) {
            shape.problem = Shape::TooManyValues;
            return shape;
        }
        if (name == "array" || name == "dict") {
            if (closing) {
                depth = qMax(0, depth - 1);
            } else if (!selfClosing) {
                if (++depth > limits.depth) {
                    shape.problem = Shape::TooDeep;
                    return shape;
                }
                shape.depth = qMax(shape.depth, depth);
            }
        }
        i = end + 1;
    }
    return shape;
}

// The bytes 01 02 give 258. Nothing is checked here: the caller makes sure that size bytes lie
// inside the data and that size is at most 8.
quint64 readBigEndian(const uchar *p, int size)
{
    quint64 value = 0;
    for (int k = 0; k < size; ++k)
        value = (value << 8) | p[k];
    return value;
}

// The container structure of a binary property list ("bplist00"): the trailer, the offset
// table and, for each array, set and dictionary, its object references.
class BinaryLayout
{
public:
    // Keeps a pointer into bytes, not a copy, so bytes must outlive the layout and stay unchanged.
    explicit BinaryLayout(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData())), m_size(quint64(bytes.size()))
    {
    }

    // Must succeed before the other methods are used, since they rely on the sizes and ranges
    // settled here.
    bool readTrailer()
    {
        // Eight bytes of header and 32 of trailer are the least; this also keeps the subtractions
        // of 32 below from wrapping around.
        if (m_size < 8 + 32)
            return false;
        const uchar *trailer = m_data + m_size - 32;
        m_offsetSize = trailer[6];
        m_refSize = trailer[7];
        m_count = readBigEndian(trailer + 8, 8);
        m_top = readBigEndian(trailer + 16, 8);
        m_table = readBigEndian(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
            return false;
        if (m_table < 8 || m_table > m_size - 32 || m_count == 0 || m_top >= m_count)
            return false;
        // Divides instead of multiplying, as a huge count times the offset size could overflow.
        // With 100 bytes, the table at 60 and one-byte offsets, 8 objects fit.
        return m_count <= (m_size - 32 - m_table) / quint64(m_offsetSize);
    }

    quint64 count() const { return m_count; }
    quint64 top() const { return m_top; }
    int refSize() const { return m_refSize; }

    // An object's type and, for a text, data or container, its length (characters, bytes or
    // entries) and where its contents start.
    struct Header
    {
        bool valid = false;
        int type = 0;
        quint64 length = 0;
        quint64 pos = 0;
    };

    Header header(quint64 object) const
    {
        Header result;
        if (object >= m_count)
            return result;
        const quint64 offset
            = readBigEndian(m_data + m_table + object * quint64(m_offsetSize), m_offsetSize);
        if (offset < 8 || offset >= m_table)
            return result;
        const uchar marker = m_data[offset];
        result.type = marker >> 4;
        result.length = marker & 0x0F;
        result.pos = offset + 1;
        const bool counted = result.type == 0x4 || result.type == 0x5 || result.type == 0x6
            || result.type == 0xA || result.type == 0xC || result.type == 0xD;
        if (counted && result.length == 0x0F) {
            const quint64 pos = result.pos;
            if (pos >= m_table || (m_data[pos] >> 4) != 0x1)
                return result;
            const int intSize = 1 << (m_data[pos] & 0x0F);
            if (intSize > 8 || pos + 1 + quint64(intSize) > m_table)
                return result;
            result.length = readBigEndian(m_data + pos + 1, intSize);
            result.pos = pos + 1 + quint64(intSize);
        }
        result.valid = true;
        return result;
    }

    struct Container
    {
        bool valid = false;
        bool isContainer = false;
        bool isDictionary = false;
        quint64 refPos = 0;
        quint64 refs = 0;
        quint64 bytes = 0; // what libplist copies of a text or data leaf
    };

    Container container(quint64 object) const
    {
        Container result;
        const Header h = header(object);
        if (!h.valid)
            return result;
        if (h.type == 0x4 || h.type == 0x5 || h.type == 0x6) {
            const quint64 unit = h.type == 0x6 ? 2 : 1;
            if (h.length > (m_table - h.pos) / unit)
                return result;
            // A UTF-16 text becomes UTF-8, up to three bytes a unit.
            result.bytes = h.type == 0x6 ? 3 * h.length : h.length;
            result.valid = true;
            return result;
        }
        result.valid = true;
        if (h.type != 0xA && h.type != 0xC && h.type != 0xD)
            return result;
        result.isContainer = true;
        result.isDictionary = h.type == 0xD;
        const quint64 perElement = result.isDictionary ? 2 : 1;
        const quint64 room = (m_table - h.pos) / quint64(m_refSize);
        if (h.length > room / perElement) {
            result.valid = false;
            return result;
        }
        result.refPos = h.pos;
        result.refs = h.length * perElement;
        return result;
    }

    quint64 reference(quint64 pos) const { return readBigEndian(m_data + pos, m_refSize); }

    // True when the object is an ASCII or UTF-16 string without a NUL character: libplist
    // aborts the process on a dictionary key that holds one.
    bool isPlainKey(quint64 object) const
    {
        const Header h = header(object);
        if (!h.valid || (h.type != 0x5 && h.type != 0x6))
            return false;
        const quint64 unit = h.type == 0x6 ? 2 : 1;
        if (h.length > (m_table - h.pos) / unit)
            return false;
        for (quint64 i = 0; i < h.length; ++i) {
            if (readBigEndian(m_data + h.pos + i * unit, int(unit)) == 0)
                return false;
        }
        return true;
    }

private:
    const uchar *m_data;
    quint64 m_size;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_count = 0;
    quint64 m_top = 0;
    quint64 m_table = 0;
};

// What an object stands for once libplist has copied it for every reference: its values and the
// bytes of its texts and data. Each count stops one past its limit.
struct Expansion
{
    quint32 values = 0;
    quint32 bytes = 0;
};

quint32 saturatingSum(quint32 a, quint64 b, quint32 limit)
{
    return quint32(std::min(quint64(a) + b, quint64(limit) + 1));
}

// Nesting and expanded size of a binary property list. An object may be referred to many times,
// and libplist makes a separate copy of it for every reference: an object's expansion is
// therefore its own value and text plus the expansions of all it refers to (dictionary keys
// included), counted per reference. Both are memoised per object, so the walk is linear in the
// references however much the sharing multiplies them.
Shape binaryShape(const QByteArray &bytes, const ShapeLimits &limits)
{
    Shape shape;
    BinaryLayout layout(bytes);
    if (!layout.readTrailer()) {
        shape.problem = Shape::Damaged;
        return shape;
    }

    constexpr quint16 unvisited = 0xFFFF;
    constexpr quint16 onStack = 0xFFFE;
    std::vector<quint16> depthOf(layout.count(), unvisited);
    std::vector<Expansion> expansionOf(layout.count());

    struct Frame
    {
        quint64 object;
        quint64 refPos;
        quint64 remaining;
        int deepestChild;
        Expansion size;
    };
    std::vector<Frame> stack;

    const auto refuse = [&shape](Shape::Problem problem) {
        shape.problem = problem;
        return shape;
    };
    const auto pastLimits = [&limits](const Expansion &size) -> std::optional<Shape::Problem> {
        if (size.values > limits.nodes)
            return Shape::TooManyValues;
        if (size.bytes > limits.bytes)
            return Shape::TooLarge;
        return std::nullopt;
    };
    // Adds a child's expansion to the open container.
    const auto grow = [&](const Expansion &child) {
        Expansion &size = stack.back().size;
        size.values = saturatingSum(size.values, child.values, limits.nodes);
        size.bytes = saturatingSum(size.bytes, child.bytes, limits.bytes);
        return pastLimits(size);
    };
    // Starts an object: a leaf is finished at once, a container goes on the stack.
    const auto enter = [&](quint64 object) -> std::optional<Shape::Problem> {
        const BinaryLayout::Container c = layout.container(object);
        if (!c.valid)
            return Shape::Damaged;
        if (!c.isContainer) {
            depthOf[object] = 0;
            expansionOf[object] = {1, saturatingSum(0, c.bytes, limits.bytes)};
            return std::nullopt;
        }
        if (int(stack.size()) >= limits.depth)
            return Shape::TooDeep;
        if (c.isDictionary) {
            for (quint64 key = 0; key < c.refs / 2; ++key) {
                if (!layout.isPlainKey(
                        layout.reference(c.refPos + key * quint64(layout.refSize()))))
                    return Shape::Damaged;
            }
        }
        depthOf[object] = onStack;
        stack.push_back({object, c.refPos, c.refs, 0, {1, 0}});
        return std::nullopt;
    };

    if (const auto problem = enter(layout.top()))
        return refuse(*problem);
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.remaining == 0) {
            const int depth = frame.deepestChild + 1;
            const Expansion size = frame.size;
            depthOf[frame.object] = quint16(depth);
            expansionOf[frame.object] = size;
            stack.pop_back();
            if (stack.empty())
                break;
            stack.back().deepestChild = qMax(stack.back().deepestChild, depth);
            if (const auto problem = grow(size))
                return refuse(*problem);
            continue;
        }
        const quint64 child = layout.reference(frame.refPos);
        frame.refPos += quint64(layout.refSize());
        --frame.remaining;
        if (child >= layout.count() || depthOf[child] == onStack)
            return refuse(Shape::Damaged);
        if (depthOf[child] != unvisited) {
            frame.deepestChild = qMax(frame.deepestChild, int(depthOf[child]));
            if (const auto problem = grow(expansionOf[child]))
                return refuse(*problem);
            continue;
        }
        if (const auto problem = enter(child))
            return refuse(*problem);
        if (depthOf[child] == 0) {
            if (const auto problem = grow(expansionOf[child]))
                return refuse(*problem);
        }
    }
    const Expansion whole = expansionOf[layout.top()];
    shape.depth = int(depthOf[layout.top()]);
    shape.nodes = whole.values;
    shape.bytes = whole.bytes;
    if (const auto problem = pastLimits(whole))
        return refuse(*problem);
    return shape;
}

bool isBinary(const QByteArray &bytes)
{
    return bytes.startsWith("bplist00");
}

} // namespace

bool writeWholeFile(const QString &path, const char *bytes, qint64 length)
{
    // The qualifier is needed: an unqualified name would find this namespace's own function of
    // three arguments.
    const WriteResult result = platform::writeWholeFile(path, QByteArrayView(bytes, length));
    if (!result)
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("cannot write %1: %2").arg(path, describe(result));
    return result.ok();
}

Shape plistShape(const QByteArray &bytes, const ShapeLimits &limits)
{
    return isBinary(bytes) ? binaryShape(bytes, limits) : xmlShape(bytes, limits);
}

PlistPtr parse(const QByteArray &bytes, const QString &path)
{
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("property list too large: %1").arg(path);
        return {};
    }
    switch (plistShape(bytes).problem) {
    case Shape::None:
        break;
    case Shape::Damaged:
        qCWarning(lcPlatform).noquote() << QStringLiteral("damaged property list: %1").arg(path);
        return {};
    case Shape::TooDeep:
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("property list nested more than %1 deep: %2")
                   .arg(QString::number(maxNesting), path);
        return {};
    case Shape::TooManyValues:
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("property list of more than %1 values once expanded: %2")
                   .arg(QString::number(maxValues), path);
        return {};
    case Shape::TooLarge:
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("property list of more than %1 bytes of text and data once "
                              "expanded: %2")
                   .arg(QString::number(maxExpandedBytes), path);
        return {};
    }
    const CLocaleScope cLocale;
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    if (!root)
        qCWarning(lcPlatform).noquote() << QStringLiteral("not a property list: %1").arg(path);
    return PlistPtr(root);
}

// The nodes still belong to the array: the caller must not free them, and they are valid only
// while it lives. Without an iterator the result is empty.
std::vector<plist_t> arrayItems(plist_t array)
{
    std::vector<plist_t> items;
    plist_array_iter iter = nullptr;
    plist_array_new_iter(array, &iter);
    if (!iter)
        return items;
    const std::unique_ptr<void, decltype(&free)> iterOwner(iter, &free);
    items.reserve(plist_array_get_size(array));
    for (;;) {
        plist_t item = nullptr;
        plist_array_next_item(array, iter, &item);
        if (!item)
            return items;
        items.push_back(item);
    }
}

} // namespace platform::plistsupport
