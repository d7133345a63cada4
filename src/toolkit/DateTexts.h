#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

// Dates and times: seconds since 1970-01-01 00:00:00 UTC, Gregorian calendar fields in a time
// zone, written dates in seven languages, fixed date and time layouts and duration texts. Whole
// seconds cut the fraction toward zero; a moment before 1970 gives the negative count, in
// two's-complement form where the result is unsigned. Numbers never depend on the locale.
namespace toolkit {

// The low 32 bits of the date's whole seconds.
quint32 convertDateToSecs(const QDateTime &date);
// The decimal text of the date's whole seconds; "" for an invalid date.
QString convertDateToString(const QDateTime &date);
// The seconds of that wall-clock time in the zone (00:00:00 for the first form). Fields outside
// their ranges carry over (month 13 is January of the next year, day 0 the last day of the month
// before, second 86400 the next day); a year below 1 counts astronomically (0 is 1 BC). A time
// the clocks repeat is its first occurrence; a time they skip lands as far past the skipped span
// as it lay inside it (a day without midnight starts at the end of the gap). 0 when the moment is
// beyond the calendar.
quint64 convertCalendarSecs(qint64 year, qint64 month, qint64 day, const QTimeZone &zone);
quint64 convertCalendarSecs2(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                             qint64 second, const QTimeZone &zone);
// The whole-second date of the text's leading whole number, in the zone.
QDateTime convertTSecsToDate(const QString &secondsText, const QTimeZone &zone);
QDateTime convertSecsToDate(qint64 seconds, const QTimeZone &zone);

// Year, month, day, hour, minute and second in the zone, as unpadded decimal texts.
QStringList getDateComponents(qint64 seconds, const QTimeZone &zone);
QStringList getDateComponent(const QDateTime &date, const QTimeZone &zone);

// The written date in language 0 English (month first), 1 English (day first), 2 Spanish,
// 3 French, 4 Japanese, 5 German, 6 Portuguese, 7 Italian; any other code as 0. A month
// outside 1 to 12 has no name and is written as its number.
QString makeDate(qint64 year, qint64 month, qint64 day, qint64 language);
// "%@-%@-%@ %@:%@:%@" of the seconds text's moment; styles 1 year-month-day, 2 yy-month-day,
// 3 month-day-year, 4 month-day-yy, 5 day-month-year, 6 day-month-yy, others as 1. "" when the
// moment is beyond the calendar.
QString getDate(const QString &secondsText, qint64 style, const QTimeZone &zone);
// "hh:mm:ss AM" with the hour of a 12-hour clock from 00 to 11 ("00:00:00 PM" at noon).
QString getTimeOnly(const QString &secondsText, const QTimeZone &zone);
// The clock text of a time: the hour two digits below 10, unchanged at 10 and 11, and minus 12
// without leading zero from noon on ("0:05:09 PM"); then two-digit minute and second.
QString getCurrentTime(const QTime &time);

// Duration texts "hh:mm:ss". The text is read as a single-precision number; the seconds are
// written whole (cut toward zero), "%g" and "%0.2f" in the second and fourth form. The third
// form cuts its argument to a 32-bit whole number first (beyond that range: its nearest limit).
QString getTimecode1(const QString &secondsText);
QString getTimecode2(double seconds);
QString getTimecode3(double seconds);
QString getTimecode4(double seconds);

// "MM-dd-yyyy hh:mm" (12-hour clock) when withTime, else "MM-dd-yyyy", in the zone.
QString getLocateDateString(const QDateTime &date, bool withTime, const QTimeZone &zone);
// Month abbreviation, day, and a 12-hour time with seconds, in the locale's own layout and words
// (the best pattern of the locale for the skeleton "MMM:dd:hh:mm:ss"): "Mar 05, 9:07:02 PM" in
// American English. "" for an invalid date.
QString getLocateDateString2(const QDateTime &date, const QLocale &locale, const QTimeZone &zone);

} // namespace toolkit
