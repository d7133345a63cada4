/*
 * Splits, counts, builds and checks texts. The piece-based counts, NthString and the harvest
 * functions share pieces(), so an empty text or separator gives them nothing to work on. Builders
 * that repeat text ask fitsBuiltText before they allocate. harvest cleans each piece and keeps
 * those that pass the test handed to it. The only lasting state is constant patterns and lists,
 * built on first use.
 */
#include "toolkit/TextHelpers.h"

#include "platform/Log.h"
#include "toolkit/Checks.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace toolkit {

namespace {

// The pieces between the separator's occurrences; none for an empty text or separator.
QStringList pieces(const QString &text, const QString &separator)
{
    // split() would return one empty piece for an empty text, and would cut between the characters
    // for an empty separator.
    if (text.isEmpty() || separator.isEmpty())
        return {};
    // Empty pieces are kept, so "a,,b" gives three and the indexes of NthString count the gap.
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

bool fitsBuiltText(qint64 length, const char *operation)
{
    if (length <= kMaxBuiltTextLength)
        return true;
    qCWarning(platform::lcToolkit).noquote()
        << QStringLiteral("%1: a text of %2 characters is too long to build")
               .arg(QLatin1String(operation))
               .arg(length);
    return false;
}

// The e-mail address syntax, matched against the whole text and case-sensitive, so an address
// in capital letters does not pass.
const QRegularExpression &emailPattern()
{
    // Compiled once and reused. The end anchor \z, unlike $, also refuses a line feed after the
    // address.
    static const QRegularExpression pattern(QStringLiteral(
        R"re(\A(?:(?:[a-z0-9!#$%\&'*+/=?\^_`{|}~-]+(?:\.[a-z0-9!#$%\&'*+/=?\^_`{|}~-]+)*|"(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21\x23-\x5b\x5d-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])*")@(?:(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?|\[(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?|[a-z0-9-]*[a-z0-9]:(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21-\x5a\x53-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])+)\]))\z)re"));
    return pattern;
}

// An http or https address over the whole text; "\w" takes letters and digits of every script.
// The path's class holds "&", "a", "m", "p" and ";" as the address syntax was first written.
const QRegularExpression &webAddressPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(\Ahttp(s)?://([\w-]+\.)+[\w-]+(/[\w\- ./?%&amp;~=]*)?\z)re"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

template<typename Test>
QString harvest(const QString &separator, const QString &text, Test passes)
{
    static const char *const strays[] = {"/n", ",", " ", "'", ")", "(", "?", "[", "]", "\""};
    QString found;
    for (QString piece : pieces(Replace(text, QStringLiteral("\n"), separator), separator)) {
        // The strays are removed wherever they stand in the piece, not just at its ends.
        for (const char *stray : strays)
            piece = removeAll(piece, QLatin1String(stray));
        // Done after the strays are gone, because in "x.org.)" the dot is last only once the
        // bracket is removed. A single dot is taken off.
        if (piece.endsWith(QLatin1Char('.')))
            piece.chop(1);
        if (passes(piece))
            found += piece + QLatin1Char('\n');
    }
    return found;
}

} // namespace

qint64 NthCount(const QString &text, const QString &separator)
{
    return pieces(text, separator).size();
}

QString NthString(const QString &text, const QString &separator, qint64 index)
{
    const QStringList parts = pieces(text, separator);
    // With no pieces the size is 0, so every index is refused here.
    if (index < 0 || index >= parts.size())
        return {};
    return parts.at(index);
}

int countOccurences_inText(const QString &search, const QString &text)
{
    // An empty search would match at each position and advance by 0, so the loop below would not
    // end.
    if (search.isEmpty())
        return 0;
    int count = 0;
    // The search resumes behind each hit: "aa" in "aaaa" counts 2, not 3.
    for (qsizetype at = text.indexOf(search, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(search, at + search.size(), Qt::CaseInsensitive))
        ++count;
    return count;
}

qint64 countOccurrences2(const QString &text, const QString &word)
{
    qint64 count = 0;
    // Each piece counts once however often it holds the word: "tick ticktick" counts 2 for "tick".
    for (const QString &piece : pieces(text, QStringLiteral(" "))) {
        if (stringContains(piece, word))
            ++count;
    }
    return count;
}

qint64 countWords(const QString &text)
{
    static const QStringList notWords
        = {QString(),           QStringLiteral(" "), QStringLiteral("\n"), QStringLiteral("."),
           QStringLiteral("'"), QStringLiteral(","), QStringLiteral("\"")};
    qint64 count = 0;
    for (const QString &piece : pieces(text, QStringLiteral(" "))) {
        // Only spaces separate words, so "one\ntwo" counts as 1. A mark standing alone is skipped:
        // "Hi , there" counts 2.
        if (!notWords.contains(piece))
            ++count;
    }
    return count;
}

QString reverseText(const QString &text)
{
    QString reversed;
    reversed.reserve(text.size());
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.toEnd();
    qsizetype end = text.size();
    // Walks the boundaries from the end and copies each character's code units in their own order,
    // so accents and surrogate pairs stay intact. "ab" has boundaries 2, 1 and 0: it appends "b",
    // then "a", and the next step returns -1.
    while (boundaries.toPreviousBoundary() >= 0) {
        const qsizetype start = boundaries.position();
        reversed += QStringView(text).mid(start, end - start);
        end = start;
    }
    return reversed;
}

QString repeatLetters(const QString &text, qint64 length)
{
    if (text.isEmpty() || length < 1 || !fitsBuiltText(length, "repeatLetters"))
        return {};
    // The extra copy covers the remainder: "abc" to length 7 takes 7 / 3 + 1 = 3 copies, 9
    // characters, cut to "abcabca".
    return text.repeated(length / text.size() + 1).left(length);
}

QString repeatPhrase(const QString &text, qint64 count, bool withSpace)
{
    if (count < 1)
        return {};
    const qint64 unit = text.size() + (withSpace ? 1 : 0);
    if (unit == 0)
        return {};
    // A unit is at least 1 here, so a count above the limit is too long by itself. Passing it
    // unmultiplied keeps a huge count from overflowing the product.
    if (!fitsBuiltText(count > kMaxBuiltTextLength ? count : count * unit, "repeatPhrase"))
        return {};
    // The last copy keeps its space: "ab" three times gives "ab ab ab ", 9 characters.
    return (withSpace ? text + QLatin1Char(' ') : text).repeated(count);
}

QString makeSpace(qint64 count)
{
    if (count < 1 || !fitsBuiltText(count, "makeSpace"))
        return {};
    return QString(count, QLatin1Char(' '));
}

QString appendMe(const QString &first, const QString &second)
{
    return first + second;
}

QString appendNum(const QString &first, const QString &second)
{
    return appendMe(first, second);
}

QString makeFilename(const QString &name, const QString &extension)
{
    // The dot is added whatever the extension holds, so ".png" after "a" gives "a..png".
    return name + QLatin1Char('.') + extension;
}

QString doubleQuote(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString removeAll(const QString &text, const QString &part)
{
    if (part.isEmpty())
        return text;
    // remove() edits in place, so it works on a copy.
    QString rest = text;
    return rest.remove(part, Qt::CaseSensitive);
}

QString harvestEmail(const QString &separator, const QString &text)
{
    return harvest(separator, text, NSStringIsValidEmail);
}

QString harvestURL(const QString &separator, const QString &text)
{
    return harvest(separator, text, validateURL);
}

bool NSStringIsValidEmail(const QString &text)
{
    return emailPattern().match(text).hasMatch();
}

bool isValidEmail(const QString &text)
{
    return NSStringIsValidEmail(text);
}

bool validateURL(const QString &text)
{
    return stringContains(text, QStringLiteral("http://"))
        || stringContains(text, QStringLiteral("https://"));
}

bool validateURl2(const QString &text)
{
    return webAddressPattern().match(text).hasMatch();
}

void editMutableArray(QVariantList &list, qint64 index, const QVariant &object)
{
    if (index < 0 || index >= list.size()) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("editMutableArray: no element %1 in a list of %2")
                   .arg(index)
                   .arg(list.size());
        return;
    }
    // Changes the caller's own list. The range check above must come first, as the index operator
    // requires an existing element.
    list[index] = object;
}

bool validOddEven1(qint64 number)
{
    // True for even numbers. Comparing with 0 also works below zero, where -3 % 2 is -1.
    return number % 2 == 0;
}

bool canDivideNumberWith(qint64 number, qint64 divisor)
{
    if (divisor == 0)
        return false;
    if (divisor == -1) // the smallest number divided by -1 overflows; every number divides
        return true;
    return number % divisor == 0;
}

} // namespace toolkit
