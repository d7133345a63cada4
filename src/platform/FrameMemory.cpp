#include "platform/FrameMemory.h"

#include <cstdlib>
#include <malloc.h>

namespace platform {

namespace {

// Blocks up to this size come from the heap and are reused (the library's largest setting).
constexpr int kMmapThreshold = 32 * 1024 * 1024;
// Free memory at the top of the heap is returned only beyond this: a few 4K frames.
constexpr int kTrimThreshold = 256 * 1024 * 1024;
// While memory is given back: the library's own default.
constexpr int kGiveBackTrimThreshold = 128 * 1024;
// A free of a block from this size up makes the library look at the top of the block's heap
// (and the block stays below the mapping threshold, so it comes from the heap).
constexpr size_t kHeapTopProbeBytes = 256 * 1024;

// The library trims a thread's heap only at a large free in it, and malloc_trim never trims the
// top of another thread's heap: one block taken and freed on the thread does it.
void trimThisThreadsHeap()
{
    void *volatile block = std::malloc(kHeapTopProbeBytes); // volatile: kept, not elided
    std::free(block);
}

} // namespace

void keepFrameMemory()
{
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

void giveBackFreeMemory(
    const std::function<void(const std::function<void()> &onThread)> &runOnOtherThreads)
{
    mallopt(M_TRIM_THRESHOLD, kGiveBackTrimThreshold);
    trimThisThreadsHeap();
    if (runOnOtherThreads)
        runOnOtherThreads(trimThisThreadsHeap);
    // Also the free pages inside every heap, not only those at the tops.
    malloc_trim(0);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

} // namespace platform
