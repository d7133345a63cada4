#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace toolkit {

// How many cores independent work of the process runs on at once, the calling thread among
// them: at most eight (more gain nothing on one picture, memory bandwidth being the limit).
// This is the one place that decides it; the process-wide pool has one thread less, since the
// thread that hands it work takes its share.
//
// The libraries that bring threads of their own are held here too. OpenJPEG cannot take work
// from the pool, so its encoder gets workerCount() threads of its own: it runs alone on the
// calling thread, and the pool is idle meanwhile. libimagequant's OpenMP teams get
// quantizerTeamThreads, one thread: the picture's bands already keep the cores busy on the pool,
// a team for each band would put many times more threads than cores on the machine, and idle
// OpenMP teams spin and stall a busy one.
int workerCount();
constexpr int quantizerTeamThreads = 1;

// Threads that live as long as the pool and run what they are handed: picture parts, and tasks
// that only need to run off the calling thread. A thread that cannot be started (the system's
// limit of processes reached) is done without: the work goes to the threads that did start, or
// to the calling thread.
class WorkerPool
{
public:
    // Starts a thread running body; throws std::system_error when it cannot.
    using ThreadStart = std::function<std::jthread(std::function<void()> body)>;

    explicit WorkerPool(int threads, const ThreadStart &startThread = {});
    ~WorkerPool(); // finishes what runs, drops what waits, and joins the threads
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    // The threads that did start.
    int threadCount() const { return int(m_threads.size()); }

    // Runs task(0) ... task(count - 1), each once, on the calling thread and up to helpers of the
    // pool's threads as they come free, and returns when all are done. The first exception a
    // part throws is thrown here once every part has run.
    void runParts(int count, int helpers, const std::function<void(int part)> &task);

    // Hands task to one of the pool's threads; false (task not run) when no thread started.
    // An exception it throws is logged.
    bool start(std::function<void()> task);

    // Runs task once on each of the pool's threads that is free or comes free within the wait,
    // never twice on one thread, and returns how many threads ran it once they are done. A
    // thread still busy after the wait does not run it later. For work that belongs to a thread,
    // such as its own heap.
    int runOnEachThread(const std::function<void()> &task, std::chrono::milliseconds wait);

private:
    struct Entry
    {
        std::function<void()> run;
        const void *owner = nullptr; // the parts job that queued it, to take back what is left
    };

    void serve();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Entry> m_queue;
    bool m_stopping = false;
    std::vector<std::jthread> m_threads; // last: they stop and join before the rest goes
};

// The pool of the process: workerCount() - 1 threads, started at the first use.
WorkerPool &workerPool();

} // namespace toolkit
