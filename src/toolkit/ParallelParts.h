#pragma once

#include <functional>

namespace toolkit {

// Runs task(0) ... task(count - 1), each once, on up to eight cores (the calling thread among
// them), and returns when all are done. The encoders hand it independent parts of one picture:
// bands of rows, strips. The parts are taken in order as threads come free, so a task must not
// depend on another part having run.
void runParts(int count, const std::function<void(int part)> &task);

} // namespace toolkit
