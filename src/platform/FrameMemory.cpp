#include "platform/FrameMemory.h"

#include <malloc.h>

namespace platform {

namespace {

// Blocks up to this size come from the heap and are reused (the library's largest setting).
constexpr int kMmapThreshold = 32 * 1024 * 1024;
// Free memory at the top of the heap is returned only beyond this: a few 4K frames.
constexpr int kTrimThreshold = 256 * 1024 * 1024;

} // namespace

void keepFrameMemory()
{
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

} // namespace platform
