#pragma once

#include <QString>
#include <QVariantList>

// Checks of typed numbers and names, and the small text operations they are made of. Texts,
// lengths and positions count UTF-16 code units. Patterns match the whole text (\A...\z): a
// trailing line break is never part of a number.
namespace toolkit {

// Bytes that the save path adds at most to a base file name: "_", up to ten digits of the
// number, ".", a three-letter extension.
inline constexpr int kFileNameSuffixBytes = 15;
// The longest name of one path component, in bytes of its UTF-8 file-system form.
inline constexpr int kMaxFileNameBytes = 255;

// A name usable as one path component: not empty, no "/" or NUL, at most 255 UTF-8 bytes.
bool fitsPathComponent(const QString &name);

// An optional sign, digits, an optional point and at least one digit at the end.
bool isNumber(const QString &text);
// A whole number without sign or leading zero; "0" too when zeroAllowed.
bool isInteger(const QString &text, bool zeroAllowed);
// "0", a whole number, or "-" and a whole number, without leading zeros.
bool isInteger2(const QString &text);
// A plain decimal number as an en_US formatter without a style reads it: optional sign, digits
// with an optional fraction (".5" and "5." too); no grouping, exponent or blanks.
bool isNumeric(const QString &text);

// The screenshot base-name check: at least minimumLength long, not starting with ".", not only
// blanks, no ":"; and usable in a file name here: no "/" or NUL, and short enough that the
// numbered name with its extension fits one path component. A negative minimum never holds.
bool validateName4(const QString &text, qint64 minimumLength);
bool validateName(const QString &text);
bool validateName1(const QString &text, qint64 minimumLength);
bool validateName2(const QString &text, qint64 minimumLength);
bool validateName3(const QString &text, qint64 minimumLength);
// True when the text holds a character that is neither a letter, a mark nor a digit.
bool validateAlphanumeric(const QString &text);
// True when the text holds no space (U+0020).
bool validateSpace(const QString &text);

// True when the text equals the part, or is longer and holds it (literal, case-sensitive).
bool stringContains(const QString &text, const QString &part);
bool linebreakExists(const QString &text);
bool stringNotContainsPunctuations(const QString &text);
// The special set: ASCII punctuation and symbols except "^" (and except "_" unless
// withUnderscore), U+00A1..U+00FF, and a few typographic symbols.
bool stringNotContainsSpecial(const QString &text, bool withUnderscore);
bool stringContainsOnlyASCII(const QString &text);

// Every occurrence of search replaced, ignoring case; the text itself when it or search is empty.
QString Replace(const QString &text, const QString &search, const QString &replacement);
// The first / last count code units; "" when count is below 1 or beyond the length.
QString Left(const QString &text, qint64 count);
QString Right(const QString &text, qint64 count);
// count code units from start; "" unless the whole range lies inside the text.
QString Mid(const QString &text, qint64 start, qint64 count);
// Without blanks (tab and Unicode space separators) at both ends; line breaks stay.
QString RemoveSpace(const QString &text);
// Without line breaks at both ends; blanks stay.
QString RemoveLines(const QString &text);

// The largest value of the list as a single-precision number, starting from 0: numbers count
// with their value, texts with their leading numeric part; other values are skipped.
double getHighestFloat(const QVariantList &values);

} // namespace toolkit
