// Giving the C library's free memory back: what a run of shots freed on the calling thread and
// on a worker thread leaves the process, though the library keeps freed memory otherwise, and
// keeps it again for the shots after.
#include "platform/FrameMemory.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kBlockBytes = 512 * 1024;
constexpr int kBlocks = 64; // 32 MiB, under the library's kept limits
constexpr long kMiB = 1024 * 1024;

long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Takes and writes the blocks, as an encoder's working memory, then frees them.
void workAndFree()
{
    std::vector<void *> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        void *block = std::malloc(kBlockBytes);
        std::memset(block, 0x5a, kBlockBytes);
        blocks.push_back(block);
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
}

// A thread that runs what it is handed, one at a time, until it goes.
class Worker
{
public:
    Worker() : m_thread([this] { serve(); }) { }
    ~Worker()
    {
        run({});
        m_thread.join();
    }
    // Runs work on the thread and returns when it is done; empty work ends the thread.
    void run(std::function<void()> work)
    {
        std::unique_lock lock(m_mutex);
        m_work.push_back(std::move(work));
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_work.empty(); });
    }

private:
    void serve()
    {
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_work.empty(); });
            const std::function<void()> work = m_work.front();
            if (work)
                work();
            m_work.pop_front();
            m_changed.notify_all();
            if (!work)
                return;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_work;
    std::thread m_thread;
};

} // namespace

TEST(FrameMemory, whatShotsFreedOnAnyThreadGoesBackToTheSystem)
{
    enum Outcome { givenBack = 0, keptWhileShooting = 1, stillHeld = 2, notKeptAfter = 3 };
    for (const bool onWorker : {false, true}) {
        SCOPED_TRACE(onWorker ? "freed on a worker thread" : "freed on the calling thread");
        // In a child of its own: a clean heap, and no other test's memory in the figures.
        const int outcome = testsupport::runBounded(
            [onWorker] {
                platform::keepFrameMemory();
                Worker worker;
                const auto shoot = [&] {
                    if (onWorker)
                        worker.run(workAndFree);
                    else
                        workAndFree();
                };
                const long before = residentBytes();
                shoot();
                // The library keeps it for the next shot.
                if (residentBytes() - before < 24 * kMiB)
                    return int(keptWhileShooting);
                platform::giveBackFreeMemory(
                    [&worker](const std::function<void()> &onThread) { worker.run(onThread); });
                if (residentBytes() - before >= 8 * kMiB)
                    return int(stillHeld);
                // And keeps it again for the shots after.
                shoot();
                return residentBytes() - before < 24 * kMiB ? int(notKeptAfter) : int(givenBack);
            },
            256 * kMiB, 60);
        EXPECT_EQ(outcome, givenBack);
    }
}
