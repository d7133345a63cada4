#pragma once

#include <QString>
#include <QVariantList>

// General text operations: pieces, counts, built texts, and e-mail and web addresses. Texts,
// lengths and positions count UTF-16 code units; every operation returns a new value.
namespace toolkit {

// The longest text the building operations make; a longer request gives "" and a log line
// instead of an allocation that cannot succeed.
inline constexpr qint64 kMaxBuiltTextLength = qint64(1) << 24;

// The number of pieces of the text split by the separator (empty pieces count); 0 when the text
// or the separator is empty.
qint64 NthCount(const QString &text, const QString &separator);
// The piece at the index, counted from 0; "" for an index outside the pieces.
QString NthString(const QString &text, const QString &separator, qint64 index);
// Non-overlapping occurrences of search in text, left to right, ignoring case.
int countOccurences_inText(const QString &search, const QString &text);
// The pieces of the text split by " " that equal the word or hold it.
qint64 countOccurrences2(const QString &text, const QString &word);
// The pieces of the text split by " " that are not empty, " ", "\n", ".", "'", "," or '"'.
qint64 countWords(const QString &text);

// The text backwards by user-perceived characters (a letter with its accents, a surrogate pair).
QString reverseText(const QString &text);
// The text repeated and cut to the length; "" for an empty text or a length below 1.
QString repeatLetters(const QString &text, qint64 length);
// The text count times, each followed by a space when withSpace.
QString repeatPhrase(const QString &text, qint64 count, bool withSpace);
QString makeSpace(qint64 count);
QString appendMe(const QString &first, const QString &second);
QString appendNum(const QString &first, const QString &second);
QString makeFilename(const QString &name, const QString &extension);
QString doubleQuote(const QString &text);
// Every occurrence of the part removed (case-sensitive).
QString removeAll(const QString &text, const QString &part);

// The addresses among the pieces of the text (line feeds count as separators), stripped of
// brackets, quotes and punctuation around them, each followed by "\n".
QString harvestEmail(const QString &separator, const QString &text);
QString harvestURL(const QString &separator, const QString &text);
// The whole text is an address of RFC 5322 in lower-case letters.
bool NSStringIsValidEmail(const QString &text);
bool isValidEmail(const QString &text);
// The text holds "http://" or "https://" (case-sensitive).
bool validateURL(const QString &text);
// The whole text is an http or https address.
bool validateURl2(const QString &text);

// Replaces the element at the index; an index outside the list changes nothing (logged).
void editMutableArray(QVariantList &list, qint64 index, const QVariant &object);
bool validOddEven1(qint64 number);
// The number divided by the divisor leaves no remainder; never for the divisor 0.
bool canDivideNumberWith(qint64 number, qint64 divisor);

} // namespace toolkit
