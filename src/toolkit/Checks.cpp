/*
 * Judges typed text by three means: patterns anchored at both ends, walks over code points with a
 * predicate, and small string operations that return an empty text for a count or range that does
 * not fit. The name checks are built from those operations and rely on their edge cases, such as
 * Left() of an empty text. Lengths are compared in UTF-16 code units, but the file name limits in
 * UTF-8 bytes. The functions keep no state except patterns compiled on first use.
 */
#include "toolkit/Checks.h"

#include "toolkit/Numbers.h"

#include <QRegularExpression>

namespace toolkit {

namespace {

bool matchesWhole(const QRegularExpression &pattern, const QString &text)
{
    // The whole-text match comes from \A and \z in the pattern itself; a pattern without them
    // would accept a partial match here.
    return pattern.match(text).hasMatch();
}

// The code point that starts at i (a lone surrogate stands for itself), and its length.
char32_t codePointAt(const QString &text, qsizetype i, qsizetype *length)
{
    // The caller keeps i below the size. Decoding pairs as one character lets the predicates
    // classify characters beyond U+FFFF, whose halves have no letter or symbol category.
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    *length = 1;
    return c.unicode();
}

// The code point that ends just before i, and its length.
char32_t codePointBefore(const QString &text, qsizetype i, qsizetype *length)
{
    // Needs i of at least 1, which the end > begin test in trimmed() ensures.
    const QChar c = text[i - 1];
    if (c.isLowSurrogate() && i >= 2 && text[i - 2].isHighSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(text[i - 2], c);
    }
    *length = 1;
    return c.unicode();
}

template<typename Predicate>
QString trimmed(const QString &text, Predicate inSet)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    qsizetype length = 0;
    // The predicate's argument sets length before the body uses it. If all characters are in the
    // set, begin reaches end, the second loop does not run and the result is empty.
    while (begin < end && inSet(codePointAt(text, begin, &length)))
        begin += length;
    while (end > begin && inSet(codePointBefore(text, end, &length)))
        end -= length;
    return text.mid(begin, end - begin);
}

template<typename Predicate>
bool anyCodePoint(const QString &text, Predicate inSet)
{
    qsizetype length = 0;
    // The step is at least 1, so the walk ends. An empty text gives false, which makes the "not
    // contains" checks true for it.
    for (qsizetype i = 0; i < text.size(); i += length) {
        if (inSet(codePointAt(text, i, &length)))
            return true;
    }
    return false;
}

bool isBlank(char32_t c)
{
    // The separator category includes the no-break space U+00A0, but no line feed or carriage
    // return.
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

bool isLineBreak(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isAlphanumeric(char32_t c)
{
    // Marks count so that a letter followed by a combining accent is treated like its precomposed
    // form.
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool isSpecial(char32_t c, bool withUnderscore)
{
    // "^" and "_" must be settled before the ranges below, since both lie within 0x5B to 0x60.
    if (c == U'^')
        return false;
    if (c == U'_')
        return withUnderscore;
    // The last range takes in accented Latin letters too: U+00E9 is special, while U+0101 is not.
    if ((c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60)
        || (c >= 0x7B && c <= 0x7E) || (c >= 0xA1 && c <= 0xFF))
        return true;
    switch (c) {
    case 0x2013:
    case 0x2014:
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2020:
    case 0x2021:
    case 0x2030:
    case 0x2039:
    case 0x203A:
    case 0x203E:
    case 0x2122:
    case 0x2190:
    case 0x2191:
    case 0x2192:
    case 0x2193:
    case 0x2660:
    case 0x2663:
    case 0x2665:
    case 0x2666:
        return true;
    default:
        return false;
    }
}

// The minimum length holds when the length, compared as unsigned numbers, is not below it:
// a negative minimum is a huge unsigned one.
bool hasMinimumLength(const QString &text, qint64 minimumLength)
{
    // With a minimum of 0 even an empty text passes; -1 becomes 2^64 - 1, which no text reaches.
    return quint64(text.size()) >= quint64(minimumLength);
}

bool beginsWithSpace(const QString &text)
{
    return Left(text, 1) == QLatin1String(" ");
}

} // namespace

bool fitsPathComponent(const QString &name)
{
    // Bytes, not characters, are limited: 127 letters of two bytes each make 254 and fit, 128 make
    // 256 and do not. "." and ".." pass here, so a caller building paths must exclude them itself.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0))
        && name.toUtf8().size() <= kMaxFileNameBytes;
}

bool isNumber(const QString &text)
{
    // The last digit is required, so ".5" and "-.5" pass but "5." does not.
    static const QRegularExpression pattern(QStringLiteral("\\A[-+]?[0-9]*\\.?[0-9]+\\z"));
    return !text.isEmpty() && matchesWhole(pattern, text);
}

bool isInteger(const QString &text, bool zeroAllowed)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[1-9][0-9]*\\z"));
    if (matchesWhole(pattern, text))
        return true;
    // The pattern demands a first digit from 1 to 9, which shuts out "007" but also "0"; hence the
    // separate test.
    return zeroAllowed && text == QLatin1String("0");
}

bool isInteger2(const QString &text)
{
    static const QRegularExpression negative(QStringLiteral("\\A-[1-9][0-9]*\\z"));
    static const QRegularExpression positive(QStringLiteral("\\A[1-9][0-9]*\\z"));
    if (text == QLatin1String("0"))
        return true;
    // "-0" and "+5" are both refused: a digit from 1 to 9 must follow the minus, and no plus is
    // allowed.
    if (text.startsWith(QLatin1Char('-')))
        return matchesWhole(negative, text);
    return matchesWhole(positive, text);
}

bool isNumeric(const QString &text)
{
    // Each alternative needs a digit, so "5." and ".5" pass but a lone "." does not.
    static const QRegularExpression pattern(
        QStringLiteral("\\A[-+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)\\z"));
    return !text.isEmpty() && matchesWhole(pattern, text);
}

bool validateName4(const QString &text, qint64 minimumLength)
{
    const bool longEnough = hasMinimumLength(text, minimumLength);
    // The emptiness test is needed because Left() of an empty text is "", which differs from "."
    // and would pass.
    const bool noLeadingDot = !text.isEmpty() && Left(text, 1) != QLatin1String(".");
    const bool notBlank = !RemoveSpace(text).isEmpty();
    const bool noColon = !stringContains(text, QStringLiteral(":"));
    // Linux file names: "/" separates folders, NUL ends the name, and the numbered name with
    // its extension must fit one path component.
    const bool fitsFileName = !text.contains(QLatin1Char('/')) && !text.contains(QChar(0))
        && text.toUtf8().size() + kFileNameSuffixBytes <= kMaxFileNameBytes;
    // With 15 bytes set aside for the suffix, a base name may take up to 240 bytes in UTF-8.
    return longEnough && noLeadingDot && notBlank && noColon && fitsFileName;
}

bool validateName(const QString &text)
{
    return text.size() >= 3 && !stringContains(text, QStringLiteral("."))
        && !stringContains(text, QStringLiteral(" ")) && !beginsWithSpace(text)
        && !stringContains(text, QStringLiteral(":"));
}

bool validateName1(const QString &text, qint64 minimumLength)
{
    // Only a leading space matters here; "my file" passes, as do dots and colons.
    return hasMinimumLength(text, minimumLength) && !beginsWithSpace(text);
}

bool validateName2(const QString &text, qint64 minimumLength)
{
    return hasMinimumLength(text, minimumLength) && !stringContains(text, QStringLiteral("."))
        && !stringContains(text, QStringLiteral(" ")) && !beginsWithSpace(text)
        && !stringContains(text, QStringLiteral(":"));
}

bool validateName3(const QString &text, qint64 minimumLength)
{
    // A leading space needs no test of its own, as a space anywhere is refused.
    return hasMinimumLength(text, minimumLength) && !stringContains(text, QStringLiteral("."))
        && !stringContains(text, QStringLiteral(" ")) && !stringContains(text, QStringLiteral(":"));
}

bool validateAlphanumeric(const QString &text)
{
    // Trimming from both ends leaves nothing exactly when all characters are alphanumeric: "abc"
    // gives false, while "a-b" leaves "-" and gives true. An empty text gives false.
    return !trimmed(text, isAlphanumeric).isEmpty();
}

bool validateSpace(const QString &text)
{
    return !text.contains(QLatin1Char(' '));
}

bool stringContains(const QString &text, const QString &part)
{
    if (text == part)
        return true;
    // An empty part is found only in an empty text, through the equality above;
    // QString::contains() alone would find it everywhere.
    return text.size() > part.size() && !part.isEmpty() && text.contains(part);
}

bool linebreakExists(const QString &text)
{
    return stringContains(text, QString(QChar(0x2028)));
}

bool stringNotContainsPunctuations(const QString &text)
{
    // Symbols such as "+" and "$" are not punctuation in Unicode's categories, so they do not
    // count here.
    return !anyCodePoint(text, [](char32_t c) { return QChar::isPunct(c); });
}

bool stringNotContainsSpecial(const QString &text, bool withUnderscore)
{
    return !anyCodePoint(text,
                         [withUnderscore](char32_t c) { return isSpecial(c, withUnderscore); });
}

bool stringContainsOnlyASCII(const QString &text)
{
    for (const QChar c : text) {
        // Tabs and line breaks fall below 0x20 and are refused. Surrogates lie above 0x7E, so
        // going unit by unit is enough.
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

QString Replace(const QString &text, const QString &search, const QString &replacement)
{
    if (text.isEmpty() || search.isEmpty())
        return text;
    QString copy = text;
    return copy.replace(search, replacement, Qt::CaseInsensitive);
}

QString Left(const QString &text, qint64 count)
{
    // A count beyond the length gives "", where QString::left() would return the whole text.
    if (quint64(count) > quint64(text.size()) || count < 1)
        return {};
    return text.left(qsizetype(count));
}

QString Right(const QString &text, qint64 count)
{
    if (quint64(count) > quint64(text.size()) || count < 1)
        return {};
    return text.right(qsizetype(count));
}

QString Mid(const QString &text, qint64 start, qint64 count)
{
    const qint64 length = text.size();
    // Comparing with length - start avoids the overflow that start + count could have. For length
    // 5 and start 3, a count of 2 fits and 3 does not.
    if (start < 0 || count < 1 || start >= length || count > length - start)
        return {};
    return text.mid(qsizetype(start), qsizetype(count));
}

QString RemoveSpace(const QString &text)
{
    return trimmed(text, isBlank);
}

QString RemoveLines(const QString &text)
{
    return trimmed(text, isLineBreak);
}

double getHighestFloat(const QVariantList &values)
{
    double highest = 0.0;
    for (const QVariant &value : values) {
        float number = 0;
        if (value.typeId() == QMetaType::QString)
            number = leadingFloat(value.toString());
        else if (value.canConvert<float>() && value.typeId() != QMetaType::QVariantList
                 && value.typeId() != QMetaType::QVariantMap)
            number = value.toFloat();
        else
            continue;
        // Starting from 0 means a list of negative numbers gives 0. NaN fails the comparison and
        // is passed over.
        if (double(number) > highest)
            highest = double(number);
    }
    return highest;
}

} // namespace toolkit
