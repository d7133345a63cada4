#include "toolkit/DateTexts.h"

#include "toolkit/Checks.h"
#include "toolkit/NumberTexts.h"
#include "toolkit/Numbers.h"

#include <QDate>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

namespace toolkit {

namespace {

qint64 wholeSeconds(const QDateTime &date)
{
    return date.toMSecsSinceEpoch() / 1000; // integer division cuts toward zero
}

QString twoDigits(qint64 value)
{
    const QString text = QString::number(value);
    return value < 10 ? QLatin1Char('0') + text : text;
}

struct Fields
{
    qint64 year, month, day, hour, minute, second;
};

Fields fieldsOf(const QDateTime &date, const QTimeZone &zone)
{
    const QDateTime local = date.toTimeZone(zone);
    const QDate day = local.date();
    const QTime time = local.time();
    // The calendar has no year 0: the year before 1 is 0 here, as astronomers count.
    const qint64 year = day.year() < 0 ? day.year() + 1 : day.year();
    return {year, day.month(), day.day(), time.hour(), time.minute(), time.second()};
}

// The language codes' locales; English for every code without one.
QLocale localeOfLanguage(qint64 language)
{
    switch (language) {
    case 2:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case 3:
        return QLocale(QLocale::French, QLocale::France);
    case 4:
        return QLocale(QLocale::Japanese, QLocale::Japan);
    case 5:
        return QLocale(QLocale::German, QLocale::Germany);
    case 6:
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case 7:
        return QLocale(QLocale::Italian, QLocale::Italy);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

// Floor division and its remainder, for carrying months into years.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

struct Duration
{
    double hours, minutes, seconds;
};

Duration durationOf(double t)
{
    if (t < 60)
        return {0, 0, t};
    if (t < 3600) {
        const double minutes = std::floor(t / 60);
        return {0, minutes, t - 60 * minutes};
    }
    const double hours = std::floor(t / 3600);
    const double minutes = std::floor((t - 3600 * hours) / 60);
    return {hours, minutes, t - 60 * minutes - 3600 * hours};
}

QString padded(double value, const QString &text)
{
    return value < 10 ? QLatin1Char('0') + text : text;
}

template<typename SecondsText>
QString timecode(double t, SecondsText secondsText)
{
    const Duration d = durationOf(t);
    return padded(d.hours, formatFixed(d.hours, 0)) + QLatin1Char(':')
        + padded(d.minutes, formatFixed(d.minutes, 0)) + QLatin1Char(':')
        + padded(d.seconds, secondsText(d.seconds));
}

QString wholeSecondsText(double seconds)
{
    return formatFixed(std::trunc(seconds), 0);
}

// The moment a wall-clock time of the zone names, the whole date and time at once (adding the
// time to midnight goes wrong on days whose offset changes, and some days have no midnight).
// A repeated time is its first occurrence, a time inside a gap is read with the offset from
// before the gap and so lands as far past it as it lay inside.
std::optional<qint64> localToSeconds(const QDate &date, qint64 secondOfDay, const QTimeZone &zone)
{
    const QDateTime asUtc(date, QTime(0, 0), QTimeZone::utc());
    if (!asUtc.isValid())
        return {};
    const qint64 wall = asUtc.toSecsSinceEpoch() + secondOfDay;
    const auto offsetAt = [&zone](qint64 seconds) {
        return qint64(zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())));
    };
    // The offsets in force a day before and a day after bracket any change near this time.
    const qint64 before = offsetAt(wall - 86400);
    const qint64 after = offsetAt(wall + 86400);
    std::optional<qint64> first;
    for (const qint64 offset : {before, after}) {
        const qint64 candidate = wall - offset;
        if (offsetAt(candidate) == offset && (!first || candidate < *first))
            first = candidate;
    }
    return first ? *first : wall - before;
}

} // namespace

quint32 convertDateToSecs(const QDateTime &date)
{
    return date.isValid() ? quint32(quint64(wholeSeconds(date))) : 0;
}

QString convertDateToString(const QDateTime &date)
{
    return date.isValid() ? QString::number(wholeSeconds(date)) : QString();
}

quint64 convertCalendarSecs(qint64 year, qint64 month, qint64 day, const QTimeZone &zone)
{
    return convertCalendarSecs2(year, month, day, 0, 0, 0, zone);
}

quint64 convertCalendarSecs2(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                             qint64 second, const QTimeZone &zone)
{
    // Far beyond any calendar the date type holds; keeps the sums below from overflowing.
    constexpr qint64 limit = qint64(1) << 40;
    for (const qint64 value : {year, month, day, hour, minute, second}) {
        if (value < -limit || value > limit)
            return 0;
    }
    const qint64 monthIndex = month - 1;
    qint64 fullYear = year + floorDivide(monthIndex, 12);
    if (fullYear <= 0)
        --fullYear; // astronomical year 0 is 1 BC, the date type's year -1
    if (fullYear < INT_MIN || fullYear > INT_MAX)
        return 0;
    // The time of day carries over into days, as the day carries into months.
    const qint64 daySeconds = hour * 3600 + minute * 60 + second;
    const qint64 extraDays = floorDivide(daySeconds, 86400);
    const QDate first(int(fullYear), int(monthIndex - 12 * floorDivide(monthIndex, 12)) + 1, 1);
    const QDate date = first.addDays(day - 1 + extraDays);
    if (!date.isValid())
        return 0;
    const std::optional<qint64> seconds
        = localToSeconds(date, daySeconds - 86400 * extraDays, zone);
    return seconds ? quint64(*seconds) : 0;
}

QDateTime convertTSecsToDate(const QString &secondsText, const QTimeZone &zone)
{
    return convertSecsToDate(leadingInt64(secondsText), zone);
}

QDateTime convertSecsToDate(qint64 seconds, const QTimeZone &zone)
{
    return QDateTime::fromSecsSinceEpoch(seconds, zone);
}

QStringList getDateComponents(qint64 seconds, const QTimeZone &zone)
{
    return getDateComponent(convertSecsToDate(seconds, zone), zone);
}

QStringList getDateComponent(const QDateTime &date, const QTimeZone &zone)
{
    if (!date.isValid())
        return {};
    const Fields f = fieldsOf(date, zone);
    QStringList texts;
    for (const qint64 value : {f.year, f.month, f.day, f.hour, f.minute, f.second})
        texts.append(QString::number(value));
    return texts;
}

QString makeDate(qint64 year, qint64 month, qint64 day, qint64 language)
{
    const QString name = month >= 1 && month <= 12
        ? localeOfLanguage(language).monthName(int(month), QLocale::LongFormat)
        : QString::number(month);
    const QString d = QString::number(day);
    const QString y = QString::number(year);
    switch (language) {
    case 1:
        return d + QLatin1Char(' ') + name + QLatin1String(", ") + y;
    case 2:
    case 6:
        return d + QLatin1String(" de ") + name + QLatin1String(" de ") + y;
    case 3:
        return QLatin1String("le ") + d + QLatin1Char(' ') + name + QLatin1Char(' ') + y;
    case 4:
        return y + QStringLiteral("年") + name + d + QStringLiteral("日");
    case 5:
        return d + QLatin1String(". ") + name + QLatin1Char(' ') + y;
    case 7:
        return d + QLatin1Char(' ') + name + QLatin1String(", ") + y;
    default:
        return name + QLatin1Char(' ') + d + QLatin1String(", ") + y;
    }
}

QString getDate(const QString &secondsText, qint64 style, const QTimeZone &zone)
{
    const QDateTime date = convertTSecsToDate(secondsText, zone);
    if (!date.isValid())
        return {};
    const Fields f = fieldsOf(date, zone);
    // The three date fields of each style: Y the year, y its last two digits, M month, D day.
    static const char *const orders[] = {"YMD", "yMD", "MDY", "MDy", "DMY", "DMy"};
    const char *order = style >= 1 && style <= 6 ? orders[style - 1] : orders[0];
    const QString year = QString::number(f.year);
    const auto field = [&](char name) {
        switch (name) {
        case 'Y':
            return year;
        case 'y':
            return Right(year, 2);
        case 'M':
            return twoDigits(f.month);
        default:
            return twoDigits(f.day);
        }
    };
    const QString first = field(order[0]), second = field(order[1]), third = field(order[2]);
    return first + QLatin1Char('-') + second + QLatin1Char('-') + third + QLatin1Char(' ')
        + twoDigits(f.hour) + QLatin1Char(':') + twoDigits(f.minute) + QLatin1Char(':')
        + twoDigits(f.second);
}

QString getTimeOnly(const QString &secondsText, const QTimeZone &zone)
{
    const QDateTime date = convertTSecsToDate(secondsText, zone);
    if (!date.isValid())
        return {};
    const Fields f = fieldsOf(date, zone);
    return twoDigits(f.hour % 12) + QLatin1Char(':') + twoDigits(f.minute) + QLatin1Char(':')
        + twoDigits(f.second) + (f.hour < 12 ? QLatin1String(" AM") : QLatin1String(" PM"));
}

QString getCurrentTime(const QTime &time)
{
    const int hour = time.hour();
    const QString hourText = hour < 10 ? twoDigits(hour)
        : hour < 12                    ? QString::number(hour)
                                       : QString::number(hour - 12);
    return hourText + QLatin1Char(':') + twoDigits(time.minute()) + QLatin1Char(':')
        + twoDigits(time.second()) + (hour < 12 ? QLatin1String(" AM") : QLatin1String(" PM"));
}

QString getTimecode1(const QString &secondsText)
{
    return timecode(double(leadingFloat(secondsText)), wholeSecondsText);
}

QString getTimecode2(double seconds)
{
    return timecode(seconds, formatGeneral);
}

QString getTimecode3(double seconds)
{
    double whole = 0;
    if (std::isnan(seconds))
        whole = 0;
    else if (seconds <= double(INT_MIN))
        whole = INT_MIN;
    else if (seconds >= double(INT_MAX))
        whole = INT_MAX;
    else
        whole = double(int(seconds));
    return timecode(whole, wholeSecondsText);
}

QString getTimecode4(double seconds)
{
    return timecode(seconds, [](double s) { return formatFixed(s, 2); });
}

QString getLocateDateString(const QDateTime &date, bool withTime, const QTimeZone &zone)
{
    if (!date.isValid())
        return {};
    const Fields f = fieldsOf(date, zone);
    QString text = twoDigits(f.month) + QLatin1Char('-') + twoDigits(f.day) + QLatin1Char('-')
        + QString::number(f.year).rightJustified(4, QLatin1Char('0'));
    if (withTime) {
        const qint64 hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
        text += QLatin1Char(' ') + twoDigits(hour12) + QLatin1Char(':') + twoDigits(f.minute);
    }
    return text;
}

QString getLocateDateString2(const QDateTime &date, const QLocale &locale, const QTimeZone &zone)
{
    if (!date.isValid())
        return {};
    // The locale's own layout of month abbreviation, day and 12-hour time with seconds, as the
    // pattern generator makes it from that skeleton (order, separators and words differ by
    // language: "Mar 05, 9:07:02 PM", "05. März, 9:07:02 PM").
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString pattern = generator->getBestPattern(
        icu::UnicodeString(u"MMM:dd:hh:mm:ss"), UDATPG_MATCH_NO_OPTIONS, status);
    icu::SimpleDateFormat format(pattern, icuLocale, status);
    if (U_FAILURE(status))
        return {};
    // The zone's wall clock comes from the system's zone data; the formatter only writes it.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
    const QDateTime local = date.toTimeZone(zone);
    const qint64 wallSeconds = local.toSecsSinceEpoch() + local.offsetFromUtc();
    icu::UnicodeString text;
    format.format(UDate(double(wallSeconds) * 1000.0), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace toolkit
