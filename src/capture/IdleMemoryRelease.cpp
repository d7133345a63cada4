#include "capture/IdleMemoryRelease.h"

#include "platform/FrameMemory.h"
#include "platform/FramePool.h"
#include "toolkit/WorkerPool.h"

namespace capture {

IdleMemoryRelease::IdleMemoryRelease(std::chrono::milliseconds quiet, Release release,
                                     QObject *parent)
    : QObject(parent), m_release(std::move(release))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(quiet);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_release(m_kept); });
}

void IdleMemoryRelease::keepFrames(const QList<QSize> &sizes)
{
    m_kept = sizes;
}

void IdleMemoryRelease::restart()
{
    m_timer.start();
}

bool IdleMemoryRelease::isPending() const
{
    return m_timer.isActive();
}

void releaseLargeShotMemory(const QList<QSize> &keptFrames)
{
    // The frames first: what they free goes to the C library, which then gives it back.
    platform::FramePool::shared().releaseFreeFramesExcept(keptFrames);
    platform::giveBackFreeMemory([](const std::function<void()> &onThread) {
        // A worker busy longer than this keeps its heap until the next give-back.
        toolkit::workerPool().runOnEachThread(onThread, std::chrono::milliseconds(200));
    });
}

} // namespace capture
