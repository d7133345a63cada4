#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include <memory>

namespace platform {

// Pixel buffers of whole-screen frames, kept for the next shot or preview. A fresh buffer of
// several megabytes costs a page fault for every 4 KB page the first time it is written (14,401
// for a 5120 x 2880 frame); a buffer kept from the last frame of that size is mapped already.
// A frame is a premultiplied ARGB picture over a kept buffer. When its last copy is gone (on any
// thread), the buffer comes back to the pool, which keeps it while its free buffers stay within
// the pool's bound; the ones unused longest go first. A buffer is never lent twice at a time.
class FramePool
{
public:
    explicit FramePool(qsizetype boundBytes);
    ~FramePool();
    FramePool(const FramePool &) = delete;
    FramePool &operator=(const FramePool &) = delete;

    // A frame of the size, its pixels uninitialised: a kept buffer of that size when there is
    // one, else a fresh one. Null for an empty size or when the memory cannot be had.
    QImage frame(QSize pixels);

    // Frees the kept buffers of every size but the given ones (the frames the next preview and
    // shot take again); frames lent now are not touched and still come back when released.
    // Returns the bytes freed.
    qsizetype releaseFreeFramesExcept(const QList<QSize> &keptSizes);

    // The bytes of the free buffers kept now, never beyond bound().
    qsizetype keptBytes() const;
    qsizetype bound() const;

    // The process's pool: 256 MiB, a capture, a clip mask and a preview canvas of a 7680 x 2160
    // desktop with room to spare, or a 2x shot of a 5120 x 2880 one.
    static FramePool &shared();

private:
    struct State;
    struct Lease;
    static void returnBuffer(void *lease);

    // Shared with every frame lent, so a frame may outlive the pool.
    std::shared_ptr<State> d;
};

// Pictures from this size up are frames of the shared pool; smaller ones come from the heap.
inline constexpr qsizetype kPooledFrameBytes = qsizetype(1) << 20;

} // namespace platform
