#pragma once

namespace platform {

// Keeps the memory of freed full-screen frames in the process for the next shot or preview.
// By default the C library hands every freed frame of several megabytes back to the system, and
// the next capture pays again for fresh zeroed pages: on a 1080p screen that was half the time
// of a shot. Call once at start, before the first capture.
void keepFrameMemory();

} // namespace platform
