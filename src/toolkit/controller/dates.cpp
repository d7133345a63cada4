// The controller's clock, dates and time texts, in the system's time zone.
#include "AppDelegate.h"

#include "toolkit/DateTexts.h"
#include "toolkit/TotalSeconds.h"

quint64 AppDelegate::Totalsecs()
{
    // Gives the same value as getCurrentSecs, as both make this one call.
    return toolkit::totalSeconds();
}

quint64 AppDelegate::getCurrentSecs()
{
    return toolkit::totalSeconds();
}

quint32 AppDelegate::convertDateToSecs(const QDateTime &date)
{
    // The result has 32 bits, unlike the 64 of the other second counts here. Its largest value is
    // 4294967295, which as seconds since 1970 is reached in the year 2106.
    return toolkit::convertDateToSecs(date);
}

QString AppDelegate::convertDateToString(const QDateTime &date)
{
    return toolkit::convertDateToString(date);
}

quint64 AppDelegate::convertCalendarSecs(qint64 year, qint64 month, qint64 day)
{
    // The zone is fetched anew at each call and passed in, so the toolkit function gets it as an
    // argument and this class keeps none.
    return toolkit::convertCalendarSecs(year, month, day, QTimeZone::systemTimeZone());
}

quint64 AppDelegate::convertCalendarSecs2(qint64 year, qint64 month, qint64 day, qint64 hour,
                                          qint64 minute, qint64 second)
{
    // Hour, minute and second are added to the same three date fields; the order of the six
    // numbers matters, since all have the same type.
    return toolkit::convertCalendarSecs2(year, month, day, hour, minute, second,
                                         QTimeZone::systemTimeZone());
}

QDateTime AppDelegate::convertTSecsToDate(const QString &secondsText)
{
    // Takes the seconds as text, where convertSecsToDate takes them as a number.
    return toolkit::convertTSecsToDate(secondsText, QTimeZone::systemTimeZone());
}

QDateTime AppDelegate::convertSecsToDate(qint64 seconds)
{
    return toolkit::convertSecsToDate(seconds, QTimeZone::systemTimeZone());
}

QStringList AppDelegate::getDateComponents(qint64 seconds)
{
    return toolkit::getDateComponents(seconds, QTimeZone::systemTimeZone());
}

QStringList AppDelegate::getCurrentComponents()
{
    // Splits the current moment with the same function as getDateComponent, so both lists have the
    // same layout.
    return toolkit::getDateComponent(QDateTime::currentDateTime(), QTimeZone::systemTimeZone());
}

QStringList AppDelegate::getDateComponent(const QDateTime &date)
{
    return toolkit::getDateComponent(date, QTimeZone::systemTimeZone());
}

QString AppDelegate::makeDate(qint64 year, qint64 month, qint64 day, qint64 language)
{
    // No zone is passed, because the date comes in as plain calendar numbers and not as a moment.
    return toolkit::makeDate(year, month, day, language);
}

QString AppDelegate::getDate(const QString &secondsText, qint64 style)
{
    return toolkit::getDate(secondsText, style, QTimeZone::systemTimeZone());
}

QString AppDelegate::getTimeOnly(const QString &secondsText)
{
    return toolkit::getTimeOnly(secondsText, QTimeZone::systemTimeZone());
}

QString AppDelegate::getCurrentTime()
{
    // QTime::currentTime is local time already, so no zone is needed.
    return toolkit::getCurrentTime(QTime::currentTime());
}

QString AppDelegate::getTimecode1(const QString &secondsText)
{
    return toolkit::getTimecode1(secondsText);
}

QString AppDelegate::getTimecode2(double seconds)
{
    return toolkit::getTimecode2(seconds);
}

QString AppDelegate::getTimecode3(double seconds)
{
    return toolkit::getTimecode3(seconds);
}

QString AppDelegate::getTimecode4(double seconds)
{
    return toolkit::getTimecode4(seconds);
}

QString AppDelegate::getLocateDateString(const QDateTime &date, bool withTime)
{
    return toolkit::getLocateDateString(date, withTime, QTimeZone::systemTimeZone());
}

QString AppDelegate::getLocateDateString2(const QDateTime &date)
{
    // Passes the system's locale along with the zone; getLocateDateString passes only the zone.
    return toolkit::getLocateDateString2(date, QLocale::system(), QTimeZone::systemTimeZone());
}
