#pragma once

#include <QString>

namespace platform {

// The system log: one line on standard error (journald keeps it for a desktop session).
void logMessage(const QString &message);

} // namespace platform
