#pragma once

// Internal to the platform layer: libplist handles and the checks every property-list reader
// runs before libplist sees the bytes.

#include <QByteArray>
#include <QString>
#include <clocale>
#include <locale.h>
#include <memory>
#include <optional>
#include <plist/plist.h>
#include <vector>

namespace platform::plistsupport {

struct PlistFree
{
    void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// libplist reads and writes reals with the C library, which follows the process locale (Qt sets
// it from the environment). This keeps the calling thread in the C locale meanwhile.
class CLocaleScope
{
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    locale_t m_c = nullptr;
    locale_t m_previous = nullptr;
};

// Containers nested deeper than this are refused before parsing: libplist recurses once per
// level and would overflow the stack on a hostile file.
inline constexpr int maxNesting = 256;
// Property lists that would hold more values than this once parsed are refused before parsing:
// a binary list may refer to one object many times, and libplist copies it for each reference,
// so a few hundred bytes can stand for billions of values. The largest file the program writes,
// the preset list, takes 21 values a preset: this allows over twelve thousand presets.
inline constexpr quint32 maxValues = 1 << 18;
// Property lists whose texts and data (keys included) would take more bytes than this once parsed
// are refused before parsing, for the same reason: one shared text of 64 KiB, referred to
// 100,000 times, is a file of 166 KB and over 6 GB once copied. This is the largest property-list
// file read: a list written out plainly, each text once, never holds more than its file. Of the
// lists the program writes only the colour archives are binary, and they hold a few short names.
inline constexpr quint32 maxExpandedBytes = 16 << 20;

// Each limit below 2^32 - 1: the counts are kept in 32 bits and stop one past their limit.
struct ShapeLimits
{
    int depth = maxNesting;
    quint32 nodes = maxValues;
    quint32 bytes = maxExpandedBytes;
};

// What the structure check found: the deepest container nesting, the number of values libplist
// would make (keys count, and a shared object once per reference) and the bytes their texts and
// data would take (a UTF-16 text as the most its UTF-8 form may take), or why the bytes are
// refused.
struct Shape
{
    enum Problem {
        None,
        Damaged, // offsets or references out of range, a cycle, a dictionary key that is not a
                 // text or holds a NUL character, a text or data running past its objects
        TooDeep,
        TooManyValues,
        TooLarge, // more bytes of text and data than allowed
    };
    int depth = 0;
    quint64 nodes = 0;
    quint64 bytes = 0;
    Problem problem = None;
};

// The whole file when it exists, is a regular file and holds 1 to maxBytes bytes; nothing
// (the reason logged, naming the path) otherwise.
std::optional<QByteArray> readBoundedFile(const QString &path, qint64 maxBytes);

// Writes the bytes as the whole file, atomically: the old file stays as it was unless every byte
// was written. False (the reason logged, naming the path) when it could not be written.
bool writeWholeFile(const QString &path, const char *bytes, qint64 length);

// The structure of an XML or binary property list, checked without parsing it. The counts stop
// where a limit is passed.
Shape plistShape(const QByteArray &bytes, const ShapeLimits &limits = {});

// Parses XML or binary property-list bytes after the structure check; nothing (the reason
// logged) when they are refused or do not parse.
PlistPtr parse(const QByteArray &bytes, const QString &path);

// The items of an array node in order, in one pass: libplist finds an item by its position by
// walking the array from its start, which made reading every item of a wide array quadratic.
std::vector<plist_t> arrayItems(plist_t array);

} // namespace platform::plistsupport
