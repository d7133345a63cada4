/*
 * Forwards the parts to the pool, leaving one worker's place for the caller.
 */
#include "toolkit/ParallelParts.h"

#include "toolkit/WorkerPool.h"

namespace toolkit {

void runParts(int count, const std::function<void(int part)> &task)
{
    workerPool().runParts(count, workerCount() - 1, task);
}

} // namespace toolkit
