/*
 * Checks what the sound, random number and screen size helpers return and what they write to
 * standard error. Calls expected to complain run between CaptureStderr and GetCapturedStderr,
 * which lets the test read the message. Nothing here listens for sound: playback is judged by its
 * return value and its log alone.
 */
#include "toolkit/Sounds.h"

#include "LocaleScope.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(Sounds, aMissingSoundFileIsLogged)
{
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/Ping.aiff");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(toolkit::playSoundFile(missing, QStringLiteral("Ping.aiff")));
    // With an empty path the log names the second argument instead.
    EXPECT_FALSE(toolkit::playSoundFile(QString(), QStringLiteral("Glass.aiff")));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("error, file not found: " + missing.toStdString()), std::string::npos)
        << log;
    EXPECT_NE(log.find("error, file not found: Glass.aiff"), std::string::npos) << log;

    const QString present = dir.path() + QStringLiteral("/Tink.aiff");
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four bytes hold no playable sound, so the true result below does not vouch for the contents.
    file.write("FORM");
    file.close();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(toolkit::playSoundFile(present, QStringLiteral("Tink.aiff")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Sounds, randomDigitsNeverReachNine)
{
    const QString digits = toolkit::getRandomNum(2000);
    ASSERT_EQ(digits.size(), 2000);
    for (const QChar c : digits)
        ASSERT_TRUE(c >= QLatin1Char('0') && c <= QLatin1Char('8')) << int(c.unicode());
    EXPECT_EQ(toolkit::getRandomNum(12).size(), 12);
    EXPECT_EQ(toolkit::getRandomNum(0), QString());
    EXPECT_EQ(toolkit::getRandomNum(-5), QString());
    testing::internal::CaptureStderr();
    // A request for 2^50 digits gives an empty string; its log is captured but not checked.
    EXPECT_EQ(toolkit::getRandomNum(qint64(1) << 50), QString());
    testing::internal::GetCapturedStderr();
}

TEST(Sounds, randomNumbersStayInTheirRange)
{
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(toolkit::genRandom(5, 6), 5);
    // Indexed by the value itself, so slots 0 to 2 stay unused. With 2000 draws over seven values,
    // missing one by chance is practically impossible.
    bool seen[10] = {};
    for (int i = 0; i < 2000; ++i) {
        const qint64 value = toolkit::genRandom(3, 10);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 10);
        seen[value] = true;
    }
    for (int v = 3; v < 10; ++v)
        EXPECT_TRUE(seen[v]) << v;
}

TEST(Sounds, unreachableRangesEndAtOnce)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(toolkit::genRandom(0, 0), 0);
    EXPECT_EQ(toolkit::genRandom(6, 6), 6);
    // Like the empty ranges above, this very wide one returns its lower bound.
    EXPECT_EQ(toolkit::genRandom(qint64(1) << 40, std::numeric_limits<qint64>::max()),
              qint64(1) << 40);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("genRandom"), std::string::npos);
}

TEST(Sounds, screenSizeText)
{
    for (const char *locale : kNumericLocales) {
        LocaleScope scope(locale);
        EXPECT_EQ(toolkit::screenSizeText(QSizeF(1440, 900)), QStringLiteral("1440 x 900"));
        // The numbers are rounded, not cut: 899.6 becomes 900, while the half in 1440.5 goes to
        // the even 1440.
        EXPECT_EQ(toolkit::screenSizeText(QSizeF(1440.5, 899.6)), QStringLiteral("1440 x 900"));
    }
}
