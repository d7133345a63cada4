#include "toolkit/Sounds.h"

#include "platform/Log.h"
#include "toolkit/NumberTexts.h"
#include "toolkit/TextHelpers.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <limits>

namespace toolkit {

bool playSoundFile(const QString &path, const QString &lookedFor)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        platform::logMessage(
            QStringLiteral("error, file not found: %1").arg(path.isEmpty() ? lookedFor : path));
        return false;
    }
    return true;
}

QString getRandomNum(qint64 count)
{
    if (count < 1)
        return {};
    if (count > kMaxBuiltTextLength) {
        platform::logMessage(
            QStringLiteral("getRandomNum: %1 digits are too many to make").arg(count));
        return {};
    }
    QString digits(count, Qt::Uninitialized);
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
    if (lowest > highest) {
        platform::logMessage(QStringLiteral("genRandom: no number from %1 below %2 can be drawn")
                                 .arg(lowest)
                                 .arg(bound));
        return lowest;
    }
    for (;;) {
        const qint64 draw = qint64(QRandomGenerator::global()->generate());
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
