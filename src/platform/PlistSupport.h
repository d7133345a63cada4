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

// The whole file when it exists, is a regular file and holds 1 to maxBytes bytes; nothing
// (the reason logged, naming the path) otherwise.
std::optional<QByteArray> readBoundedFile(const QString &path, qint64 maxBytes);

// Writes the bytes as the whole file, atomically: the old file stays as it was unless every byte
// was written. False (the reason logged, naming the path) when it could not be written.
bool writeWholeFile(const QString &path, const char *bytes, qint64 length);

// The deepest container nesting of an XML or binary property list, or nothing when the binary
// structure is damaged (offsets or references out of range, a cycle, a dictionary key that is not
// a text or holds a NUL character) or nesting exceeds limit.
std::optional<int> nestingDepth(const QByteArray &bytes, int limit = maxNesting);

// Parses XML or binary property-list bytes after the nesting check; nothing (the reason logged)
// when they do not parse.
PlistPtr parse(const QByteArray &bytes, const QString &path);

} // namespace platform::plistsupport
