/*
 * Lends pixel buffers out as pictures and takes them back through the picture's cleanup callback.
 * A request searches the free list for a buffer of exactly that size and allocates only when there
 * is none; the picture then carries a lease that leads its buffer back to the list. The list and
 * its byte count change together under one mutex, since pictures may be released on other threads.
 * Buffers on loan are in neither, so they do not count towards the bound.
 */
#include "platform/FramePool.h"

#include <list>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct Buffer
{
    QSize size;
    qsizetype length = 0;
    std::unique_ptr<uchar[]> bytes;
};

qsizetype frameBytes(QSize pixels)
{
    // Widened before multiplying: 30000 x 30000 pixels make 3,600,000,000 bytes, more than a
    // 32-bit int holds.
    return qsizetype(pixels.width()) * qsizetype(pixels.height()) * 4;
}

} // namespace

struct FramePool::State
{
    explicit State(qsizetype boundBytes) : bound(boundBytes) { }

    const qsizetype bound;
    mutable std::mutex mutex;
    // Equals the sum of the lengths in free.
    qsizetype kept = 0;
    std::list<Buffer> free; // the one given back last first

    std::optional<Buffer> take(QSize size)
    {
        const std::lock_guard lock(mutex);
        for (auto it = free.begin(); it != free.end(); ++it) {
            if (it->size == size) {
                Buffer buffer = std::move(*it);
                free.erase(it);
                kept -= buffer.length;
                return buffer;
            }
        }
        return std::nullopt;
    }

    void giveBack(Buffer buffer)
    {
        std::vector<Buffer> dropped; // freed once the lock is released
        {
            const std::lock_guard lock(mutex);
            if (buffer.length > bound) {
                dropped.push_back(std::move(buffer));
            } else {
                // The newcomer fits on its own, so kept is above zero here and the list has a last
                // entry to drop. With a bound of 268,435,456 bytes, four frames of 7680 x 2160
                // (66,355,200 each) fit; a fifth pushes out the last in the list.
                while (kept + buffer.length > bound) {
                    kept -= free.back().length;
                    dropped.push_back(std::move(free.back()));
                    free.pop_back();
                }
                kept += buffer.length;
                free.push_front(std::move(buffer));
            }
        }
    }

    qsizetype releaseExcept(const QList<QSize> &keptSizes)
    {
        // Declared before the lock because locals are destroyed in reverse order; swapped, the
        // memory would be freed with the mutex held.
        std::vector<Buffer> dropped; // freed once the lock is released
        const std::lock_guard lock(mutex);
        for (auto it = free.begin(); it != free.end();) {
            if (keptSizes.contains(it->size)) {
                ++it;
                continue;
            }
            kept -= it->length;
            dropped.push_back(std::move(*it));
            it = free.erase(it);
        }
        qsizetype bytes = 0;
        for (const Buffer &buffer : dropped)
            bytes += buffer.length;
        return bytes;
    }
};

// What a frame's picture holds until its last copy is gone.
struct FramePool::Lease
{
    std::shared_ptr<State> state;
    Buffer buffer;
};

void FramePool::returnBuffer(void *lease)
{
    // Lives until the function ends, so a state that only this lease still holds is destroyed
    // after giveBack has unlocked its mutex.
    const std::unique_ptr<Lease> held(static_cast<Lease *>(lease));
    held->state->giveBack(std::move(held->buffer));
}

FramePool::FramePool(qsizetype boundBytes) : d(std::make_shared<State>(boundBytes)) { }

FramePool::~FramePool() = default;

QImage FramePool::frame(QSize pixels)
{
    if (pixels.width() < 1 || pixels.height() < 1)
        return {};
    auto lease = std::make_unique<Lease>();
    lease->state = d;
    if (std::optional<Buffer> kept = d->take(pixels)) {
        lease->buffer = std::move(*kept);
    } else {
        lease->buffer.size = pixels;
        lease->buffer.length = frameBytes(pixels);
        lease->buffer.bytes.reset(new (std::nothrow) uchar[size_t(lease->buffer.length)]);
        if (!lease->buffer.bytes)
            return {};
    }
    uchar *bits = lease->buffer.bytes.get();
    QImage image(bits, pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4,
                 QImage::Format_ARGB32_Premultiplied, returnBuffer, lease.get());
    if (image.isNull()) {
        // The lease was not handed over, so the buffer is still ours to return.
        d->giveBack(std::move(lease->buffer));
        return {};
    }
    lease.release(); // now the picture's, given back by returnBuffer
    return image;
}

qsizetype FramePool::releaseFreeFramesExcept(const QList<QSize> &keptSizes)
{
    return d->releaseExcept(keptSizes);
}

qsizetype FramePool::keptBytes() const
{
    const std::lock_guard lock(d->mutex);
    return d->kept;
}

qsizetype FramePool::bound() const
{
    return d->bound;
}

FramePool &FramePool::shared()
{
    static FramePool pool(qsizetype(256) << 20);
    return pool;
}

} // namespace platform
