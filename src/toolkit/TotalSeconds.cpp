#include "toolkit/TotalSeconds.h"

#include <QDateTime>

namespace toolkit {

quint64 totalSeconds()
{
    // Whole seconds of the UTC moment: the same value the calendar fields give back with a
    // Gregorian calendar, without the hour a daylight-saving change could repeat or skip.
    return quint64(QDateTime::currentSecsSinceEpoch());
}

} // namespace toolkit
