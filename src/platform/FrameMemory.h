#pragma once

namespace platform {

// Keeps freed blocks of up to 32 MB in the process for the next shot. The frames themselves come
// from the frame pool (FramePool.h) on every screen size; this serves the encoders' working
// memory (converted copies, filtered rows), which the C library would otherwise hand back to the
// system after every shot, so the next one paid again for fresh zeroed pages: a 1080p PNG shot
// took twice as long. Call once at start, before the first capture.
void keepFrameMemory();

} // namespace platform
