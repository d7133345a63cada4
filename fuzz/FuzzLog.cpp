/*
 * Switches off every logging category whose name starts with "pointershot.".
 */
#include "FuzzLog.h"

#include <QLoggingCategory>

namespace fuzzing {

void silenceLog()
{
    QLoggingCategory::setFilterRules(QStringLiteral("pointershot.*=false"));
}

} // namespace fuzzing
