#include "platform/Log.h"

// The readers log every damaged file they meet; under the fuzzer that is every run, and writing
// it out would cost more than the reading.
namespace platform {

void logMessage(const QString &) { }

} // namespace platform
