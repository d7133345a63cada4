#include "toolkit/QtThreadPool.h"

#include "platform/Log.h"
#include "platform/ProcessLimit.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <optional>

namespace toolkit {

namespace {

// Threads Qt starts later besides its pool: the display connection's event reader and the
// session bus connection.
constexpr int kQtOwnThreads = 2;
// How long the pool's threads are given to start; one that did not start by then never will.
constexpr int kStartMilliseconds = 2000;

// What a thread takes of the address space: its stack (8 MiB) and the heap the C library gives
// it once it allocates (64 MiB reserved).
constexpr qint64 kThreadAddressBytes = 72 * 1024 * 1024;
// The share of a limited address space Qt's pool may take in threads.
constexpr qint64 kQtPoolAddressShare = 8;

// Nothing where the limits leave room for Qt's own choice (a thread a core). Under a tight limit
// of processes half of what is left after Qt's other threads, the program's worker pool and the
// encoders' libraries sharing the rest; under a limit of address space as many as an eighth of
// it holds. At least one.
std::optional<int> qtPoolThreads()
{
    const int own = std::max(1, QThread::idealThreadCount());
    std::optional<int> threads;
    if (const auto spare = platform::spareThreadSlots(2 * own + kQtOwnThreads))
        threads = std::clamp((*spare - kQtOwnThreads) / 2, 1, own);
    if (const auto bytes = platform::addressSpaceLimit()) {
        const qint64 room = *bytes / kQtPoolAddressShare / kThreadAddressBytes;
        if (room < own)
            threads = std::clamp(int(room), 1, threads.value_or(own));
    }
    return threads;
}

} // namespace

void prepareQtThreadPool()
{
    // With room, Qt's pool starts and ends its threads as it needs them: a thread a core kept
    // for the whole session would only take address space (each thread's stack and heap).
    const std::optional<int> wanted = qtPoolThreads();
    if (!wanted)
        return;
    const int threads = *wanted;
    QThreadPool *pool = QThreadPool::globalInstance();
    // Threads that never expire are never started again; with its limit at what it holds, the
    // pool hands further parts to those it has.
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(threads);
    // Each part waits for the others, so each gets a thread of its own.
    struct Gate
    {
        QSemaphore started;
        QSemaphore go;
    };
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < threads; ++i) {
        pool->start([gate] {
            gate->started.release();
            gate->go.acquire();
        });
    }
    const bool all = gate->started.tryAcquire(threads, kStartMilliseconds);
    gate->go.release(threads);
    if (!all) {
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("not all %1 threads of Qt's pool could be started").arg(threads);
    }
}

} // namespace toolkit
