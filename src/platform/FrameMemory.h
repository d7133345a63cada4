#pragma once

#include <functional>

namespace platform {

// Keeps freed blocks of up to 32 MB in the process for the next shot. The frames themselves come
// from the frame pool (FramePool.h) on every screen size; this serves the encoders' working
// memory (converted copies, filtered rows), which the C library would otherwise hand back to the
// system after every shot, so the next one paid again for fresh zeroed pages: a 1080p PNG shot
// took twice as long. Call once at start, before the first capture.
void keepFrameMemory();

// Hands the C library's free memory back to the system: what the settings above keep is meant
// for a run of shots, not for the idle time between them. Every thread has a heap of its own,
// and the free memory at its top goes back only from that thread: runOnOtherThreads is given
// that work to run on each thread that takes part in shots (the encoders' workers); the calling
// thread does its own. The settings of keepFrameMemory hold again afterwards.
void giveBackFreeMemory(
    const std::function<void(const std::function<void()> &onThread)> &runOnOtherThreads = {});

} // namespace platform
