#include "toolkit/WorkerPool.h"
#include "toolkit/ParallelParts.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

using toolkit::WorkerPool;

namespace {

using namespace std::chrono_literals;

// A thread start that gives up after the first `allowed` threads, as under a process limit.
WorkerPool::ThreadStart startingOnly(int allowed)
{
    // The count sits behind a shared pointer so that copies of the returned callable draw on one
    // limit.
    auto started = std::make_shared<int>(0);
    return [allowed, started](std::function<void()> body) {
        // With a limit of 1, the first call starts a thread and raises the count to 1; later calls
        // throw and leave it there.
        if (*started == allowed)
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        ++*started;
        return std::jthread(std::move(body));
    };
}

// What every part did: how often it ran, what it computed, and on which threads.
struct PartRecord
{
    // Both vectors get their final size here, because atomics can be neither copied nor moved and
    // the vector holding them cannot grow.
    explicit PartRecord(int count) : runs(size_t(count)), results(size_t(count)) { }
    std::vector<std::atomic<int>> runs;
    std::vector<long long> results;
    std::mutex mutex;
    std::set<pid_t> threads;

    void run(int part)
    {
        ++runs[size_t(part)];
        long long sum = 0;
        for (int i = 0; i <= part; ++i)
            sum += (long long)i * i;
        // Each part writes only its own element, so this needs no lock; the thread set below is
        // shared by all parts and does.
        results[size_t(part)] = sum;
        const std::lock_guard lock(mutex);
        threads.insert(::gettid());
    }
    void expectEachRanOnceRight(const char *what)
    {
        for (size_t part = 0; part < runs.size(); ++part) {
            EXPECT_EQ(runs[part], 1) << what << ", part " << part;
            // The closed form of the sum in run(): part 3 adds 0 + 1 + 4 + 9 = 14, and 3 * 4 * 7 /
            // 6 is 14 too.
            const long long n = (long long)part;
            EXPECT_EQ(results[part], n * (n + 1) * (2 * n + 1) / 6) << what << ", part " << part;
        }
    }
};

// The kernel's ids of the threads that ran the parts of one call, each part waiting until every
// thread of the call has one, so that all of them show.
std::set<pid_t> threadsOfOneCall(int threads)
{
    std::mutex mutex;
    std::condition_variable arrived;
    int count = 0;
    std::set<pid_t> seen;
    toolkit::runParts(threads, [&](int) {
        std::unique_lock lock(mutex);
        seen.insert(::gettid());
        ++count;
        arrived.notify_all();
        // Waiting releases the mutex so that the other parts can arrive, and keeps this thread
        // from taking a second part. If too few threads come, the time limit ends the wait instead
        // of hanging the test.
        arrived.wait_for(lock, 10s, [&] { return count == threads; });
    });
    return seen;
}

} // namespace

TEST(WorkerPoolTest, ThreadsThatCannotStartLeaveTheirPartsToTheOthers)
{
    const struct
    {
        int asked, starting;
    } cases[] = {{4, 0}, {4, 1}, {4, 3}, {4, 4}};
    for (const auto &c : cases) {
        const std::string what
            = std::to_string(c.starting) + " of " + std::to_string(c.asked) + " threads";
        WorkerPool pool(c.asked, startingOnly(c.starting));
        EXPECT_EQ(pool.threadCount(), c.starting) << what;

        PartRecord record(200);
        pool.runParts(200, c.asked, [&](int part) { record.run(part); });
        record.expectEachRanOnceRight(what.c_str());
        // An upper bound, since quick threads may finish the parts before others take one. The
        // extra one is the caller, which works alongside the pool and does everything when no
        // thread started.
        EXPECT_LE(int(record.threads.size()), c.starting + 1) << what;
        if (c.starting == 0) {
            EXPECT_EQ(record.threads, std::set<pid_t> {::gettid()}) << what;
        }

        std::promise<pid_t> ranOn;
        const bool started = pool.start([&] { ranOn.set_value(::gettid()); });
        EXPECT_EQ(started, c.starting > 0) << what;
        // A refused task never sets the promise, so its future is waited on only after a
        // successful start.
        if (started) {
            std::future<pid_t> thread = ranOn.get_future();
            ASSERT_EQ(thread.wait_for(10s), std::future_status::ready) << what;
            EXPECT_NE(thread.get(), ::gettid()) << what;
        }
    }
}

TEST(WorkerPoolTest, CallersSharingThePoolEachGetTheirOwnParts)
{
    WorkerPool pool(3);
    std::vector<std::unique_ptr<PartRecord>> records;
    // The callers ask for 100, 137, 174 and 211 parts, so parts handed to the wrong caller upset
    // the counts.
    for (int i = 0; i < 4; ++i)
        records.push_back(std::make_unique<PartRecord>(100 + 37 * i));
    std::vector<std::jthread> callers;
    for (auto &record : records)
        callers.emplace_back([&pool, r = record.get()] {
            for (int round = 0; round < 20; ++round) {
                for (auto &runs : r->runs)
                    runs = 0;
                pool.runParts(int(r->runs.size()), 3, [r](int part) { r->run(part); });
                // Stopping at the first bad round keeps its counts for the check at the end;
                // another round would reset them.
                for (const auto &runs : r->runs) {
                    if (runs != 1)
                        return;
                }
            }
        });
    // Destroying the jthreads joins them, which must happen before the records are read.
    callers.clear();
    for (auto &record : records)
        record->expectEachRanOnceRight("concurrent callers");
}

TEST(WorkerPoolTest, AFailingPartIsThrownToTheCallerAfterEveryPartRan)
{
    WorkerPool pool(3);
    for (const int failing : {0, 17, 99}) {
        PartRecord record(100);
        EXPECT_THROW(pool.runParts(100, 3,
                                   [&](int part) {
                                       // Recorded before the throw, so the failing part counts as
                                       // run like the rest.
                                       record.run(part);
                                       if (part == failing)
                                           throw std::runtime_error("part failed");
                                   }),
                     std::runtime_error)
            << failing;
        record.expectEachRanOnceRight("one part throwing");
    }
    PartRecord after(50);
    pool.runParts(50, 3, [&](int part) { after.run(part); });
    after.expectEachRanOnceRight("after the failures");
}

TEST(WorkerPoolTest, PartsRunOnTheSameThreadsFromOneCallToTheNext)
{
    const int threads = toolkit::workerCount();
    if (threads < 2)
        GTEST_SKIP() << "one core: no thread besides the caller";
    const std::set<pid_t> first = threadsOfOneCall(threads);
    const std::set<pid_t> second = threadsOfOneCall(threads);
    EXPECT_EQ(int(first.size()), threads);
    EXPECT_TRUE(first.contains(::gettid()));
    EXPECT_EQ(first, second);
}

// Work that belongs to each thread (its own heap) runs once on every one of them and never on the
// caller; a thread busy past the wait is left out and does not run it later. Run in a bounded
// child, so a wait that never ends fails instead of stopping the run.
TEST(WorkerPoolTest, RunsOnEachThreadOnceLeavingOutOneBusyPastTheWait)
{
    enum Outcome { ok, wrongCount, notEachThread, onTheCaller, ranLate };
    const struct
    {
        int threads, busy;
    } cases[] = {{4, 0}, {3, 1}, {3, 3}, {1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.busy) + " of " + std::to_string(c.threads) + " busy");
        const int outcome = testsupport::runBounded(
            [&] {
                WorkerPool pool(c.threads);
                std::promise<void> release;
                const std::shared_future<void> released = release.get_future().share();
                std::atomic<int> busyStarted {0};
                for (int i = 0; i < c.busy; ++i)
                    pool.start([&, released] {
                        ++busyStarted;
                        released.wait();
                    });
                while (busyStarted < c.busy)
                    std::this_thread::yield();

                std::mutex mutex;
                std::multiset<pid_t> ran;
                const int count = pool.runOnEachThread(
                    [&] {
                        const std::lock_guard lock(mutex);
                        ran.insert(::gettid());
                    },
                    200ms);
                release.set_value();
                // A late entry would run on a freed thread now, before this part of the pool.
                PartRecord flush(c.threads * 4);
                pool.runParts(c.threads * 4, c.threads, [&](int part) { flush.run(part); });

                const std::lock_guard lock(mutex);
                const int expected = c.threads - c.busy;
                if (int(ran.size()) > count)
                    return int(ranLate);
                if (count != expected || int(ran.size()) != expected)
                    return int(wrongCount);
                if (int(std::set<pid_t>(ran.begin(), ran.end()).size()) != expected)
                    return int(notEachThread);
                if (ran.count(::gettid()) != 0)
                    return int(onTheCaller);
                return int(ok);
            },
            0, 30);
        EXPECT_EQ(outcome, ok);
    }

    WorkerPool none(0);
    int ran = 0;
    EXPECT_EQ(none.runOnEachThread([&] { ++ran; }, 10s), 0);
    EXPECT_EQ(ran, 0);
}
