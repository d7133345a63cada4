/*
 * Checks how dates, clock times and durations become texts, and how calendar fields become seconds
 * since 1970. The zone is an argument of the calls that need one, so results do not depend on the
 * machine's own zone; most tests use UTC and a fixed offset, and the last one uses real zones with
 * daylight saving. One known moment, kMarchMorning, links the tests: the same instant is written,
 * taken apart and rebuilt from its fields. Only the timecode test switches locales, in its own
 * loop.
 */
#include "toolkit/DateTexts.h"

#include "LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const QTimeZone utc = QTimeZone::utc();
// Five hours west of UTC, all year.
const QTimeZone west5(-5 * 3600);

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// 2024-03-05 09:07:02 UTC.
constexpr qint64 kMarchMorning = 1709629622;

} // namespace

TEST(DateTexts, writtenDatesInSevenLanguages)
{
    // The numbers 9 and -1 have no layout of their own and get the one of 0.
    const struct
    {
        qint64 language;
        const char *text;
    } cases[] = {
        {0, "March 5, 2024"},      {1, "5 March, 2024"}, {2, "5 de marzo de 2024"},
        {3, "le 5 mars 2024"},     {4, "2024年3月5日"},  {5, "5. März 2024"},
        {6, "5 de março de 2024"}, {7, "5 marzo, 2024"}, {9, "March 5, 2024"},
        {-1, "March 5, 2024"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toolkit::makeDate(2024, 3, 5, c.language), u(c.text)) << c.language;
}

TEST(DateTexts, everyMonthHasItsName)
{
    const char *const french[]
        = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
           "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    const char *const italian[]
        = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
           "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    const char *const spanish[]
        = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
           "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    // January to December index the tables as m - 1. The Chinese form writes the month as a number
    // without a leading zero, so it needs no table.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(toolkit::makeDate(2000, m, 1, 3), u("le 1 ") + u(french[m - 1]) + u(" 2000"));
        EXPECT_EQ(toolkit::makeDate(2000, m, 1, 7), u("1 ") + u(italian[m - 1]) + u(", 2000"));
        EXPECT_EQ(toolkit::makeDate(2000, m, 1, 2), u("1 de ") + u(spanish[m - 1]) + u(" de 2000"));
        EXPECT_EQ(toolkit::makeDate(2000, m, 1, 4), u("2000年") + QString::number(m) + u("月1日"));
    }
    // A month without a name is written as its number, and the rest of the layout stays.
    EXPECT_EQ(toolkit::makeDate(2024, 13, 5, 0), u("13 5, 2024"));
}

TEST(DateTexts, dateLayouts)
{
    // getDate takes the seconds as text, not as a number.
    const QString seconds = QString::number(kMarchMorning);
    // Styles 0 and 99 are not known and fall back to the layout of style 1.
    const struct
    {
        qint64 style;
        const char *text;
    } cases[] = {
        {1, "2024-03-05 09:07:02"}, {2, "24-03-05 09:07:02"},    {3, "03-05-2024 09:07:02"},
        {4, "03-05-24 09:07:02"},   {5, "05-03-2024 09:07:02"},  {6, "05-03-24 09:07:02"},
        {0, "2024-03-05 09:07:02"}, {99, "2024-03-05 09:07:02"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toolkit::getDate(seconds, c.style, utc), u(c.text)) << c.style;
    // 09:07:02 less five hours.
    EXPECT_EQ(toolkit::getDate(seconds, 1, west5), u("2024-03-05 04:07:02"));
    EXPECT_EQ(toolkit::getDate(u("0"), 1, utc), u("1970-01-01 00:00:00"));
}

TEST(DateTexts, twelveHourClocks)
{
    // From noon on, both functions write the hour minus 12, so noon itself reads 00 or 0, not 12.
    // They differ in padding: getTimeOnly always writes two digits, while getCurrentTime drops the
    // leading zero after noon. So 13:07:02 is "01:07:02 PM" in one and "1:07:02 PM" in the other,
    // yet 09:07:02 keeps its zero in both.
    const struct
    {
        int hour, minute, second;
        const char *timeOnly, *current;
    } cases[] = {
        {12, 0, 0, "00:00:00 PM", "0:00:00 PM"},    {0, 30, 0, "00:30:00 AM", "00:30:00 AM"},
        {13, 7, 2, "01:07:02 PM", "1:07:02 PM"},    {12, 5, 9, "00:05:09 PM", "0:05:09 PM"},
        {11, 30, 0, "11:30:00 AM", "11:30:00 AM"},  {9, 7, 2, "09:07:02 AM", "09:07:02 AM"},
        {23, 59, 59, "11:59:59 PM", "11:59:59 PM"}, {10, 0, 5, "10:00:05 AM", "10:00:05 AM"},
    };
    for (const auto &c : cases) {
        const QDateTime moment(QDate(2024, 3, 5), QTime(c.hour, c.minute, c.second), utc);
        SCOPED_TRACE(c.timeOnly);
        EXPECT_EQ(toolkit::getTimeOnly(QString::number(moment.toSecsSinceEpoch()), utc),
                  u(c.timeOnly));
        EXPECT_EQ(toolkit::getCurrentTime(QTime(c.hour, c.minute, c.second)), u(c.current));
    }
}

TEST(DateTexts, timecodes)
{
    for (const char *locale : kNumericLocales) {
        // Lives for one turn of the loop, so one locale ends before the next begins.
        LocaleScope scope(locale);
        SCOPED_TRACE(locale);
        EXPECT_EQ(toolkit::getTimecode1(u("42")), u("00:00:42"));
        // 3725 is 3600 + 2 * 60 + 5. The fraction is cut, not rounded, so 59.9 in the next line
        // stays at 59 seconds.
        EXPECT_EQ(toolkit::getTimecode1(u("3725.7")), u("01:02:05"));
        EXPECT_EQ(toolkit::getTimecode1(u("59.9")), u("00:00:59"));
        EXPECT_EQ(toolkit::getTimecode1(u("600")), u("00:10:00"));
        EXPECT_EQ(toolkit::getTimecode1(u("36000")), u("10:00:00"));
        EXPECT_EQ(toolkit::getTimecode1(u("abc")), u("00:00:00"));
        // getTimecode2 writes the fraction only when there is one and with no more digits than it
        // needs; getTimecode4 always writes two decimals.
        EXPECT_EQ(toolkit::getTimecode2(3725.5), u("01:02:05.5"));
        EXPECT_EQ(toolkit::getTimecode2(42), u("00:00:42"));
        EXPECT_EQ(toolkit::getTimecode2(3612.25), u("01:00:12.25"));
        EXPECT_EQ(toolkit::getTimecode4(3725.5), u("01:02:05.50"));
        EXPECT_EQ(toolkit::getTimecode4(42), u("00:00:42.00"));
        EXPECT_EQ(toolkit::getTimecode3(3725.9), u("01:02:05"));
        // Huge values stop at the largest 32-bit int, 2147483647 seconds: 596523 hours take
        // 2147482800 of them, and the other 847 are 14 minutes and 7 seconds. NaN counts as 0.
        EXPECT_EQ(toolkit::getTimecode3(1e300), u("596523:14:07"));
        EXPECT_EQ(toolkit::getTimecode3(std::nan("")), u("00:00:00"));
    }
}

TEST(DateTexts, calendarSecondsInTheZone)
{
    EXPECT_EQ(toolkit::convertCalendarSecs(1970, 1, 1, utc), 0u);
    // Midnight five hours west of UTC is 05:00 UTC, and 5 * 3600 is 18000.
    EXPECT_EQ(toolkit::convertCalendarSecs(1970, 1, 1, west5), 18000u);
    EXPECT_EQ(toolkit::convertCalendarSecs2(2024, 3, 5, 9, 7, 2, utc), quint64(kMarchMorning));
    // Fields beyond their ranges carry over.
    EXPECT_EQ(toolkit::convertCalendarSecs(2023, 15, 5, utc),
              toolkit::convertCalendarSecs(2024, 3, 5, utc));
    // Day 0 is the day before the first, which is 29 February in the leap year 2024.
    EXPECT_EQ(toolkit::convertCalendarSecs(2024, 3, 0, utc),
              toolkit::convertCalendarSecs(2024, 2, 29, utc));
    // Month 0 is December of the year before.
    EXPECT_EQ(toolkit::convertCalendarSecs(2024, 0, 1, utc),
              toolkit::convertCalendarSecs(2023, 12, 1, utc));
    // 86400 seconds are a full day, so the result is the next midnight.
    EXPECT_EQ(toolkit::convertCalendarSecs2(2024, 3, 5, 0, 0, 86400, utc),
              toolkit::convertCalendarSecs(2024, 3, 6, utc));
    // Before 1970: the negative count in two's-complement form.
    EXPECT_EQ(toolkit::convertCalendarSecs(1969, 12, 31, utc), quint64(qint64(-86400)));
    // A year that no date can hold gives 0. Callers cannot tell this from the first second of
    // 1970.
    EXPECT_EQ(toolkit::convertCalendarSecs(std::numeric_limits<qint64>::max(), 1, 1, utc), 0u);
}

TEST(DateTexts, datesAndTheirSeconds)
{
    // The extra 750 milliseconds show that fractions are dropped and not rounded up.
    const QDateTime march = QDateTime::fromMSecsSinceEpoch(kMarchMorning * 1000 + 750, utc);
    EXPECT_EQ(toolkit::convertDateToString(march), QString::number(kMarchMorning));
    EXPECT_EQ(toolkit::convertDateToSecs(march), quint32(kMarchMorning));
    // After early 2106 only the low 32 bits stay.
    const QDateTime late = QDateTime(QDate(2106, 2, 8), QTime(0, 0), utc);
    // 2^32 seconds after 1970 is reached on 7 February 2106, so the following midnight is the
    // first one past the limit, and the result is smaller by exactly 2^32.
    EXPECT_EQ(toolkit::convertDateToSecs(late),
              quint32(late.toSecsSinceEpoch() - (qint64(1) << 32)));
    // Fractions are cut toward zero before 1970 too.
    EXPECT_EQ(toolkit::convertDateToString(QDateTime::fromMSecsSinceEpoch(-1500, utc)), u("-1"));
    // An invalid date gives an empty text; "0" would read as the start of 1970.
    EXPECT_EQ(toolkit::convertDateToString(QDateTime()), u(""));

    EXPECT_EQ(toolkit::convertTSecsToDate(QString::number(kMarchMorning), utc).toSecsSinceEpoch(),
              kMarchMorning);
    EXPECT_EQ(toolkit::convertSecsToDate(kMarchMorning, utc).time(), QTime(9, 7, 2));
    // Year, month, day, hour, minute and second in this order, without leading zeros.
    EXPECT_EQ(toolkit::getDateComponents(kMarchMorning, utc),
              (QStringList {u("2024"), u("3"), u("5"), u("9"), u("7"), u("2")}));
    // The moment was built in UTC, but its fields are read in the zone passed in, so hour 9
    // becomes 4.
    EXPECT_EQ(toolkit::getDateComponent(march, west5),
              (QStringList {u("2024"), u("3"), u("5"), u("4"), u("7"), u("2")}));
}

TEST(DateTexts, localeDateStrings)
{
    // The hour runs from 1 to 12 with no AM or PM: 21:07 reads 09:07, and 00:05 reads 12:05. Noon
    // keeps its 12, unlike in getTimeOnly. The flag decides whether the time is written at all.
    const QDateTime evening(QDate(2024, 3, 5), QTime(21, 7, 2), utc);
    const QDateTime noon(QDate(2024, 11, 25), QTime(12, 30, 0), utc);
    const QDateTime midnight(QDate(2024, 11, 25), QTime(0, 5, 0), utc);
    EXPECT_EQ(toolkit::getLocateDateString(evening, true, utc), u("03-05-2024 09:07"));
    EXPECT_EQ(toolkit::getLocateDateString(evening, false, utc), u("03-05-2024"));
    EXPECT_EQ(toolkit::getLocateDateString(noon, true, utc), u("11-25-2024 12:30"));
    EXPECT_EQ(toolkit::getLocateDateString(midnight, true, utc), u("11-25-2024 12:05"));
    EXPECT_EQ(toolkit::getLocateDateString(evening, true, west5), u("03-05-2024 04:07"));
}

// The locale's own layout for the month-day-time skeleton, not one layout for every language.
TEST(DateTexts, localeLayoutsOfMonthDayAndTime)
{
    const QDateTime evening(QDate(2024, 3, 5), QTime(21, 7, 2), utc);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The day period stands behind a narrow no-break space.
    EXPECT_EQ(toolkit::getLocateDateString2(evening, american, utc), u("Mar 05, 9:07:02\u202FPM"));
    // In the zone's wall-clock time: Berlin is an hour ahead of UTC in March.
    EXPECT_EQ(toolkit::getLocateDateString2(evening, american, QTimeZone("Europe/Berlin")),
              u("Mar 05, 10:07:02\u202FPM"));

    // German puts the day first, with its period, and uses the German month abbreviation.
    const QString germanText = toolkit::getLocateDateString2(evening, german, utc);
    // The abbreviation comes from the locale data that ships with Qt, so it is looked up and not
    // spelled out here.
    const QString germanMonth = german.monthName(3, QLocale::ShortFormat);
    EXPECT_TRUE(germanText.startsWith(u("05. ") + germanMonth)) << germanText.toStdString();
    // This would be the American order with only the month name translated.
    EXPECT_NE(germanText, u("März 05, 09:07:02 PM"));
    // Matches the hour written as 9 or 09, but not as 21.
    EXPECT_TRUE(germanText.contains(u("9:07:02"))) << germanText.toStdString();

    const QString french
        = toolkit::getLocateDateString2(evening, QLocale(QLocale::French, QLocale::France), utc);
    EXPECT_TRUE(french.startsWith(u("05 mars"))) << french.toStdString();
    EXPECT_EQ(toolkit::getLocateDateString2(QDateTime(), american, utc), u(""));
}

// Wall-clock times become moments as a whole, also on days whose offset changes and on days
// without a midnight. Expected seconds come from the zone rules (Python's zoneinfo).
TEST(DateTexts, calendarSecondsOnDaylightSavingDays)
{
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone santiago("America/Santiago");
    const QTimeZone beirut("Asia/Beirut");
    // Without zone data each row would fail with a puzzling number, so the test stops here with
    // the reason.
    ASSERT_TRUE(berlin.isValid() && santiago.isValid() && beirut.isValid()) << "tzdata missing";
    // The expected values rule out adding the clock time to midnight. On Berlin's spring change
    // day midnight is 1711839600, and 12 hours more would be 1711882800, an hour too late, because
    // the day lacks one. In Santiago noon lies only 11 hours after the day's first moment, which
    // is 01:00. A skipped time moves forward by the gap, and a repeated one means its first
    // occurrence.
    const struct
    {
        const char *what;
        const QTimeZone &zone;
        qint64 year, month, day, hour, minute, second;
        qint64 expected;
    } cases[] = {
        {"Berlin, noon on the spring change day", berlin, 2024, 3, 31, 12, 0, 0, 1711879200},
        {"Berlin, noon on the autumn change day", berlin, 2024, 10, 27, 12, 0, 0, 1730026800},
        {"Berlin, midnight before the spring change", berlin, 2024, 3, 31, 0, 0, 0, 1711839600},
        {"Berlin, 02:30 skipped, lands at 03:30", berlin, 2024, 3, 31, 2, 30, 0, 1711848600},
        {"Berlin, 02:30 repeated, first occurrence", berlin, 2024, 10, 27, 2, 30, 0, 1729989000},
        {"Berlin, 25:00 carries into the next day", berlin, 2024, 3, 30, 25, 0, 0, 1711843200},
        {"Santiago, no midnight: 00:00 is 01:00", santiago, 2022, 9, 11, 0, 0, 0, 1662868800},
        {"Santiago, 00:30 skipped, lands at 01:30", santiago, 2022, 9, 11, 0, 30, 0, 1662870600},
        {"Santiago, noon after the gap", santiago, 2022, 9, 11, 12, 0, 0, 1662908400},
        {"Santiago, 23:30 repeated, first occurrence", santiago, 2022, 4, 2, 23, 30, 0, 1648953000},
        {"Beirut, no midnight: 00:00 is 01:00", beirut, 2024, 3, 31, 0, 0, 0, 1711836000},
        {"Beirut, noon after the gap", beirut, 2024, 3, 31, 12, 0, 0, 1711875600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toolkit::convertCalendarSecs2(c.year, c.month, c.day, c.hour, c.minute, c.second,
                                                c.zone),
                  quint64(c.expected));
        // The function without clock fields has to agree on the start of the day, also where that
        // is 01:00.
        if (c.hour == 0 && c.minute == 0 && c.second == 0) {
            EXPECT_EQ(toolkit::convertCalendarSecs(c.year, c.month, c.day, c.zone),
                      quint64(c.expected));
        }
    }
}
