#include "toolkit/Sounds.h"

#include "LocaleScope.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Stands in for the sound library: keeps the files handed to it.
class RecordingOutput : public toolkit::SoundOutput
{
public:
    bool play(const QString &filePath) override
    {
        played.append(filePath);
        return true;
    }
    QStringList played;
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Sounds, aMissingSoundFileIsLoggedAndNotPlayed)
{
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/Ping.aiff");
    RecordingOutput output;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(toolkit::playSoundFile(missing, QStringLiteral("Ping.aiff"), output));
    EXPECT_FALSE(toolkit::playSoundFile(QString(), QStringLiteral("Glass.aiff"), output));
    EXPECT_FALSE(toolkit::playSoundFile(dir.path(), QStringLiteral("folder"), output));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("error, file not found: " + missing.toStdString()), std::string::npos)
        << log;
    EXPECT_NE(log.find("error, file not found: Glass.aiff"), std::string::npos) << log;
    EXPECT_TRUE(output.played.isEmpty());
}

TEST(Sounds, aPresentFileReachesTheSoundLibraryOnDisk)
{
    QTemporaryDir dir;
    const QString present = dir.path() + QStringLiteral("/Tink.aiff");
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FORM");
    file.close();
    RecordingOutput output;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(toolkit::playSoundFile(present, QStringLiteral("Tink.aiff"), output));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(output.played, QStringList {present});

    // A bundled sound is a resource, which the library cannot open: it gets a copy on disk,
    // made once and kept.
    const QString resource = QStringLiteral(":/tick.wav");
    ASSERT_TRUE(QFile::exists(resource));
    output.played.clear();
    EXPECT_TRUE(toolkit::playSoundFile(resource, QStringLiteral("tick.wav"), output));
    EXPECT_TRUE(toolkit::playSoundFile(resource, QStringLiteral("tick.wav"), output));
    ASSERT_EQ(output.played.size(), 2);
    EXPECT_FALSE(output.played[0].startsWith(QLatin1Char(':'))) << output.played[0].toStdString();
    EXPECT_EQ(output.played[1], output.played[0]);
    EXPECT_EQ(contents(output.played[0]), contents(resource));
}

namespace {

// A WAV file of silence, 8 kHz mono 16-bit.
void writeSilence(const QString &path, int seconds)
{
    const quint32 dataBytes = quint32(seconds) * 8000 * 2;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    wav.append(QByteArray(dataBytes, '\0'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

} // namespace

// The files handed to the real sound library, which plays to ALSA's null device here (ctest
// sets CANBERRA_DEVICE=null): a sound file it can read starts, a file that holds no sound is
// refused by the library with its own reason, logged with the file's path.
TEST(Sounds, theRealLibraryIsGivenTheFileOnDisk)
{
    if (qEnvironmentVariableIsEmpty("CANBERRA_DEVICE"))
        qputenv("CANBERRA_DEVICE", "null"); // in time when this is the first sound played
    ASSERT_EQ(qgetenv("CANBERRA_DEVICE"), QByteArray("null"));
    QTemporaryDir dir;
    const QString silence = dir.path() + QStringLiteral("/silence.wav");
    writeSilence(silence, 1);
    const QString noise = dir.path() + QStringLiteral("/noise.wav");
    {
        QFile file(noise);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a sound\n");
    }
    struct Case
    {
        QString path;
        bool plays;
        const char *reason; // the library's, when it refuses
    };
    const Case cases[] = {
        {silence, true, ""},
        {QStringLiteral(":/tick.wav"), true, ""}, // through its copy on disk
        {noise, false, "File or data corrupt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        testing::internal::CaptureStderr();
        EXPECT_TRUE(toolkit::playSoundFile(c.path, QFileInfo(c.path).fileName()));
        const std::string log = testing::internal::GetCapturedStderr();
        if (c.plays) {
            EXPECT_EQ(log.find("sound not played"), std::string::npos) << log;
        } else {
            EXPECT_NE(log.find("sound not played: " + c.path.toStdString() + " (" + c.reason + ")"),
                      std::string::npos)
                << log;
        }
        if (!c.path.startsWith(QLatin1Char(':'))) {
            EXPECT_EQ(toolkit::systemSoundOutput().play(c.path), c.plays);
        }
    }
}

TEST(Sounds, theRealLibraryNeitherWaitsForTheSoundNorFails)
{
    // Three seconds of sound through the desktop's sound library: the call hands it over and
    // returns, with or without a sound device (there is none under CI; the log then says why
    // nothing was heard).
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/long.wav");
    writeSilence(path, 3);
    testing::internal::CaptureStderr();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(toolkit::playSoundFile(path, QStringLiteral("long.wav")));
    EXPECT_TRUE(toolkit::playSoundFile(QStringLiteral(":/tick.wav"), QStringLiteral("tick.wav")));
    EXPECT_LT(clock.elapsed(), 2500);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("error, file not found"), std::string::npos) << log;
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
    EXPECT_EQ(toolkit::getRandomNum(qint64(1) << 50), QString());
    testing::internal::GetCapturedStderr();
}

TEST(Sounds, randomNumbersStayInTheirRange)
{
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(toolkit::genRandom(5, 6), 5);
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
        EXPECT_EQ(toolkit::screenSizeText(QSizeF(1440.5, 899.6)), QStringLiteral("1440 x 900"));
    }
}
