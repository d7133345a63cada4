#pragma once

#include <functional>

namespace toolkit {

// Runs task(0) ... task(count - 1), each once, on workerCount() cores (the calling thread and
// the process-wide pool's threads), and returns when all are done. The encoders hand it
// independent parts of one picture: bands of rows, strips. The parts are taken in order as
// threads come free, so a task must not depend on another part having run. The first exception
// a part throws is thrown here once every part has run.
void runParts(int count, const std::function<void(int part)> &task);

} // namespace toolkit
