/*
 * Plays sound files through libcanberra and makes random digits, random numbers and a size text.
 * playSoundFile checks that the file exists, has fileOnDisk turn a resource into a real file, and
 * hands the path to a SoundOutput. The default output opens its library context on the first play
 * and keeps it. That output, the temporary folder and the table of copies are shared by the whole
 * process without a lock, so calls must not overlap between threads.
 */
#include "toolkit/Sounds.h"

#include "platform/Log.h"
#include "toolkit/NumberTexts.h"
#include "toolkit/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <canberra.h>

#include <limits>
#include <memory>

namespace toolkit {

namespace {

struct ContextDeleter
{
    void operator()(ca_context *context) const { ca_context_destroy(context); }
};

class CanberraOutput : public SoundOutput
{
public:
    bool play(const QString &filePath) override
    {
        // A failed open leaves the context null, so the next play tries again.
        if (!m_context && !open())
            return false;
        // Event sounds play on libcanberra's own thread; this call only hands the file over.
        const int result = ca_context_play(m_context.get(), 0, CA_PROP_MEDIA_FILENAME,
                                           QFile::encodeName(filePath).constData(), nullptr);
        if (result != CA_SUCCESS) {
            qCWarning(platform::lcToolkit).noquote()
                << QStringLiteral("sound not played: %1 (%2)")
                       .arg(filePath, QString::fromUtf8(ca_strerror(result)));
            return false;
        }
        return true;
    }

private:
    bool open()
    {
        ca_context *context = nullptr;
        const int result = ca_context_create(&context);
        if (result != CA_SUCCESS) {
            qCWarning(platform::lcToolkit).noquote()
                << QStringLiteral("no sound: %1").arg(QString::fromUtf8(ca_strerror(result)));
            return false;
        }
        m_context.reset(context);
        // The property list must end with a null pointer. The result is not checked, so a failure
        // here does not stop playback.
        ca_context_change_props(m_context.get(), CA_PROP_APPLICATION_NAME, "PointerShot", nullptr);
        return true;
    }

    // Null until open() succeeds, then reused by later plays.
    std::unique_ptr<ca_context, ContextDeleter> m_context;
};

// A resource has no path on disk for the sound library to open: copy it out once.
QString fileOnDisk(const QString &path)
{
    if (!path.startsWith(QLatin1Char(':')))
        return path;
    // Both live until the process ends, when the folder is deleted with its files. A copy
    // therefore outlasts the call that made it, as playing goes on after play() returns.
    static QTemporaryDir folder;
    static QHash<QString, QString> copies;
    if (const auto known = copies.constFind(path); known != copies.cend())
        return *known;
    if (!folder.isValid())
        return {};
    // The number keeps equal file names apart: ":/a/click.wav" and ":/b/click.wav" become
    // "0-click.wav" and "1-click.wav".
    const QString copy = folder.filePath(QString::number(copies.size()) + QLatin1Char('-')
                                         + QFileInfo(path).fileName());
    if (!QFile::copy(path, copy))
        return {};
    // Recorded only after the copy succeeded, so a failed one is tried again next time.
    copies.insert(path, copy);
    return copy;
}

} // namespace

SoundOutput &systemSoundOutput()
{
    static CanberraOutput output;
    return output;
}

bool playSoundFile(const QString &path, const QString &lookedFor, SoundOutput &output)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("error, file not found: %1").arg(path.isEmpty() ? lookedFor : path);
        return false;
    }
    const QString file = fileOnDisk(path);
    if (file.isEmpty())
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("sound not played: %1 cannot be read").arg(path);
    else
        output.play(file);
    // Also reached when copying or playing failed; those failures do not change the result.
    return true;
}

QString getRandomNum(qint64 count)
{
    if (count < 1)
        return {};
    if (count > kMaxBuiltTextLength) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("getRandomNum: %1 digits are too many to make").arg(count);
        return {};
    }
    QString digits(count, Qt::Uninitialized);
    // The text starts uninitialized, so the loop has to write each character. A draw of 26 leaves
    // 26 % 9 = 8 and gives "8".
    for (QChar &digit : digits)
        digit = QLatin1Char(char('0' + QRandomGenerator::global()->generate() % 9));
    return digits;
}

qint64 genRandom(qint64 lowest, qint64 bound)
{
    // The remainders of a 32-bit number by the bound run from 0 to |bound| - 1 (at most 2^32 - 1);
    // held as 32-bit numbers, those from 2^31 on turn negative, so none exceeds the int range.
    const quint64 magnitude = bound < 0 ? quint64(0) - quint64(bound) : quint64(bound);
    const qint64 highest = magnitude == 0
        ? std::numeric_limits<qint64>::min()
        : qint64(std::min<quint64>(magnitude - 1, std::numeric_limits<qint32>::max()));
    // Without this check the loop below might never end: bound 5 makes the highest remainder 4,
    // which cannot reach a lowest of 7.
    if (lowest > highest) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("genRandom: no number from %1 below %2 can be drawn")
                   .arg(lowest)
                   .arg(bound);
        return lowest;
    }
    for (;;) {
        const qint64 draw = qint64(QRandomGenerator::global()->generate());
        // With a bound of 2^32, a draw of 4294967295 is its own remainder and becomes -1 here.
        // With bound 10 and lowest 8, a draw of 23 leaves 3 and is thrown away, while 29 leaves 9
        // and is returned.
        const qint32 value = qint32(quint32(draw % bound));
        if (value >= lowest)
            return value;
    }
}

QString screenSizeText(QSizeF size)
{
    return formatFixed(size.width(), 0) + QStringLiteral(" x ") + formatFixed(size.height(), 0);
}

} // namespace toolkit
