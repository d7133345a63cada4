// The controller's number and name checks and their text operations.
#include "AppDelegate.h"

#include "toolkit/Checks.h"

// These checks hold no state and pass their arguments on in order. The prefix picks the toolkit
// function of the same name; without it the method would call itself.
bool AppDelegate::isNumber(const QString &text)
{
    return toolkit::isNumber(text);
}

// The flag lets the caller decide about zero; isInteger2 has no such choice.
bool AppDelegate::isInteger(const QString &text, bool zeroAllowed)
{
    return toolkit::isInteger(text, zeroAllowed);
}

bool AppDelegate::isInteger2(const QString &text)
{
    return toolkit::isInteger2(text);
}

bool AppDelegate::isNumeric(const QString &text)
{
    return toolkit::isNumeric(text);
}

// The minimum length is a signed 64-bit number and is passed on unchecked, so a zero or negative
// one reaches the toolkit function as it is.
bool AppDelegate::validateName4(const QString &text, qint64 minimumLength)
{
    return toolkit::validateName4(text, minimumLength);
}

// The one name check of this group that takes no minimum length from the caller.
bool AppDelegate::validateName(const QString &text)
{
    return toolkit::validateName(text);
}

bool AppDelegate::validateName1(const QString &text, qint64 minimumLength)
{
    return toolkit::validateName1(text, minimumLength);
}

bool AppDelegate::validateName2(const QString &text, qint64 minimumLength)
{
    return toolkit::validateName2(text, minimumLength);
}

bool AppDelegate::validateName3(const QString &text, qint64 minimumLength)
{
    return toolkit::validateName3(text, minimumLength);
}

bool AppDelegate::validateAlphanumeric(const QString &text)
{
    return toolkit::validateAlphanumeric(text);
}

bool AppDelegate::validateSpace(const QString &text)
{
    return toolkit::validateSpace(text);
}

bool AppDelegate::stringContains(const QString &text, const QString &part)
{
    return toolkit::stringContains(text, part);
}

bool AppDelegate::linebreakExists(const QString &text)
{
    return toolkit::linebreakExists(text);
}

bool AppDelegate::stringNotContainsPunctuations(const QString &text)
{
    return toolkit::stringNotContainsPunctuations(text);
}

// The flag is handed on with the text, so what it means for the underscore is decided in the
// toolkit function alone.
bool AppDelegate::stringNotContainsSpecial(const QString &text, bool withUnderscore)
{
    return toolkit::stringNotContainsSpecial(text, withUnderscore);
}

bool AppDelegate::stringContainsOnlyASCII(const QString &text)
{
    return toolkit::stringContainsOnlyASCII(text);
}

// The text comes in as a constant reference, so the caller's string stays as it was and the result
// has to be taken from the return value.
QString AppDelegate::Replace(const QString &text, const QString &search, const QString &replacement)
{
    return toolkit::Replace(text, search, replacement);
}

QString AppDelegate::Left(const QString &text, qint64 count)
{
    return toolkit::Left(text, count);
}

QString AppDelegate::Right(const QString &text, qint64 count)
{
    return toolkit::Right(text, count);
}

// Start and count are passed on without a range check here, as are the counts of Left and Right.
QString AppDelegate::Mid(const QString &text, qint64 start, qint64 count)
{
    return toolkit::Mid(text, start, count);
}

QString AppDelegate::RemoveSpace(const QString &text)
{
    return toolkit::RemoveSpace(text);
}

QString AppDelegate::RemoveLines(const QString &text)
{
    return toolkit::RemoveLines(text);
}

// Takes variants, so one list can mix number types; the result is a double in each case.
double AppDelegate::getHighestFloat(const QVariantList &values)
{
    return toolkit::getHighestFloat(values);
}
