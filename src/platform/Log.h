#pragma once

#include <QLoggingCategory>

// The system log: one category a subsystem, "pointershot.platform" and so on. Failures the user
// should know of are warnings, routine notes info. Each message goes to standard error as one
// line behind "PointerShot: " (journald keeps it for a desktop session); the rule
// "pointershot.*=false" silences them all. Messages of other categories keep Qt's own handling.
namespace platform {

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcToolkit)
Q_DECLARE_LOGGING_CATEGORY(lcStore)
Q_DECLARE_LOGGING_CATEGORY(lcCapture)
Q_DECLARE_LOGGING_CATEGORY(lcShell)

} // namespace platform
