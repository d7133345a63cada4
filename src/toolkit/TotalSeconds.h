#pragma once

#include <QtGlobal>

namespace toolkit {

// The current moment in whole seconds since 1970-01-01 00:00:00 UTC, the fraction cut off; a
// moment before 1970 gives its negative count in two's-complement form.
quint64 totalSeconds();

} // namespace toolkit
