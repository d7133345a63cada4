// The controller's general text helpers.
#include "AppDelegate.h"

#include "toolkit/TextHelpers.h"

// The text comes first and the separator second, the order NthString() uses too; the two harvest
// methods below reverse it.
qint64 AppDelegate::NthCount(const QString &text, const QString &separator)
{
    return toolkit::NthCount(text, separator);
}

// The index is passed on as given, so whether counting starts at 0 or 1 is decided in
// toolkit::NthString().
QString AppDelegate::NthString(const QString &text, const QString &separator, qint64 index)
{
    return toolkit::NthString(text, separator, index);
}

// Takes the searched-for string first and returns an int. countOccurrences2() takes the text first
// and returns a qint64, so swapping one for the other needs its arguments turned round.
int AppDelegate::countOccurences_inText(const QString &search, const QString &text)
{
    return toolkit::countOccurences_inText(search, text);
}

qint64 AppDelegate::countOccurrences2(const QString &text, const QString &word)
{
    return toolkit::countOccurrences2(text, word);
}

qint64 AppDelegate::countWords(const QString &text)
{
    return toolkit::countWords(text);
}

QString AppDelegate::reverseText(const QString &text)
{
    return toolkit::reverseText(text);
}

// The number is called a length here but a count in repeatPhrase(), so the two should not be
// exchanged without checking what each helper makes of it.
QString AppDelegate::repeatLetters(const QString &text, qint64 length)
{
    return toolkit::repeatLetters(text, length);
}

QString AppDelegate::repeatPhrase(const QString &text, qint64 count, bool withSpace)
{
    return toolkit::repeatPhrase(text, count, withSpace);
}

QString AppDelegate::makeSpace(qint64 count)
{
    return toolkit::makeSpace(count);
}

QString AppDelegate::appendMe(const QString &first, const QString &second)
{
    return toolkit::appendMe(first, second);
}

// Both operands and the result are text, so a caller holding numbers must convert them first.
QString AppDelegate::appendNum(const QString &first, const QString &second)
{
    return toolkit::appendNum(first, second);
}

QString AppDelegate::makeFilename(const QString &name, const QString &extension)
{
    return toolkit::makeFilename(name, extension);
}

QString AppDelegate::doubleQuote(const QString &text)
{
    return toolkit::doubleQuote(text);
}

QString AppDelegate::removeAll(const QString &text, const QString &part)
{
    return toolkit::removeAll(text, part);
}

// The separator comes before the text. Both are QStrings, so the compiler will not notice a swap.
QString AppDelegate::harvestEmail(const QString &separator, const QString &text)
{
    return toolkit::harvestEmail(separator, text);
}

QString AppDelegate::harvestURL(const QString &separator, const QString &text)
{
    return toolkit::harvestURL(separator, text);
}

// Calls a different helper from isValidEmail(), so a change to one check does not reach the other.
bool AppDelegate::NSStringIsValidEmail(const QString &text)
{
    return toolkit::NSStringIsValidEmail(text);
}

bool AppDelegate::isValidEmail(const QString &text)
{
    return toolkit::isValidEmail(text);
}

// Like the email checks, this and validateURl2() rest on separate helpers.
bool AppDelegate::validateURL(const QString &text)
{
    return toolkit::validateURL(text);
}

bool AppDelegate::validateURl2(const QString &text)
{
    return toolkit::validateURl2(text);
}

// Edits the caller's list through the reference and returns nothing, so the caller gets no report
// of whether the index was accepted.
void AppDelegate::editMutableArray(QVariantList &list, qint64 index, const QVariant &object)
{
    toolkit::editMutableArray(list, index, object);
}

bool AppDelegate::validOddEven1(qint64 number)
{
    return toolkit::validOddEven1(number);
}

bool AppDelegate::canDivideNumberWith(qint64 number, qint64 divisor)
{
    return toolkit::canDivideNumberWith(number, divisor);
}
