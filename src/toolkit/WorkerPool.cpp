#include "toolkit/WorkerPool.h"

#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>

namespace toolkit {

namespace {

constexpr int kMaxWorkers = 8;

std::jthread startStdThread(std::function<void()> body)
{
    return std::jthread(std::move(body));
}

// The parts of one runParts call, shared by the threads that take them.
class PartsJob
{
public:
    PartsJob(int count, const std::function<void(int)> &task) : m_count(count), m_task(task) { }

    // Takes parts until none is left. A part is taken before the task is touched, so a thread
    // that comes late, after the caller has returned, takes none and touches nothing.
    void work()
    {
        // Each increment hands out a different number, so no part runs twice. With 3 parts and two
        // threads the counter ends at 5, as each thread steps past the end once.
        for (int part = m_next++; part < m_count; part = m_next++) {
            try {
                m_task(part);
            } catch (...) {
                const std::lock_guard lock(m_errorMutex);
                if (!m_error)
                    m_error = std::current_exception();
            }
            // A failed part counts as finished too, or finish would wait forever. fetch_add gives
            // the old value, so of 3 parts the one that reads 2 is the last and wakes the caller.
            if (m_finished.fetch_add(1) + 1 == m_count)
                m_finished.notify_all();
        }
    }

    // Waits for the parts other threads are still running, then throws the first failure.
    void finish()
    {
        for (int done = m_finished.load(); done < m_count; done = m_finished.load())
            m_finished.wait(done);
        // Reading without the mutex is sound here: each error is stored before its part is
        // counted, and all parts are counted by now.
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    const int m_count;
    const std::function<void(int)> &m_task;
    std::atomic<int> m_next {0};
    std::atomic<int> m_finished {0};
    std::mutex m_errorMutex;
    std::exception_ptr m_error;
};

// One runOnEachThread call. A thread that takes its entry waits until every thread has taken
// one, so none takes two; once the caller stops waiting, a late entry does nothing.
class EachThreadJob
{
public:
    EachThreadJob(int threads, const std::function<void()> &task) : m_threads(threads), m_task(task)
    {
    }

    void work()
    {
        {
            std::unique_lock lock(m_mutex);
            if (m_closed)
                return;
            ++m_started;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_closed || m_started == m_threads; });
        }
        try {
            m_task();
        } catch (...) {
            qCWarning(platform::lcToolkit).noquote()
                << QStringLiteral("a task for every worker thread failed");
        }
        const std::lock_guard lock(m_mutex);
        ++m_finished;
        m_changed.notify_all();
    }

    // Waits for every thread to take its entry, at most until the deadline, then for those that
    // did to finish.
    int finish(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_until(lock, deadline, [this] { return m_started == m_threads; });
        m_closed = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_finished == m_started; });
        return m_started;
    }

private:
    const int m_threads;
    const std::function<void()> &m_task;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_started = 0;
    int m_finished = 0;
    bool m_closed = false;
};

} // namespace

int workerCount()
{
    // hardware_concurrency may return 0 when the number is unknown, which becomes 1; 16 becomes 8.
    return std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxWorkers);
}

WorkerPool::WorkerPool(int threads, const ThreadStart &startThread)
{
    const ThreadStart &start = startThread ? startThread : ThreadStart(startStdThread);
    m_threads.reserve(size_t(std::max(threads, 0)));
    for (int i = 0; i < threads; ++i) {
        try {
            m_threads.push_back(start([this] { serve(); }));
        } catch (const std::system_error &error) {
            qCWarning(platform::lcToolkit).noquote()
                << QStringLiteral("only %1 of %2 worker threads could be started: %3")
                       .arg(i)
                       .arg(threads)
                       .arg(QString::fromLocal8Bit(error.what()));
            break;
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        // Setting the flag under the mutex keeps a worker from missing the wake-up between its
        // check and its sleep.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_threads.clear();
}

void WorkerPool::serve()
{
    for (;;) {
        Entry entry;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            entry = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Runs with the mutex released, so other threads can take entries and the work itself may
        // queue more.
        entry.run();
    }
}

void WorkerPool::runParts(int count, int helpers, const std::function<void(int part)> &task)
{
    if (count <= 0)
        return;
    // Shared ownership keeps the job alive for a late thread that still holds an entry after this
    // call has returned.
    const auto job = std::make_shared<PartsJob>(count, task);
    // The caller takes one share, so 4 parts need at most 3 helpers, even with 7 threads.
    const int asked = std::min({helpers, threadCount(), count - 1});
    if (asked > 0) {
        {
            const std::lock_guard lock(m_mutex);
            for (int i = 0; i < asked; ++i)
                m_queue.push_back({[job] { job->work(); }, job.get()});
        }
        if (asked == 1)
            m_wake.notify_one();
        else
            m_wake.notify_all();
    }
    job->work();
    if (asked > 0) {
        // Entries no thread took yet have nothing left to do.
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_queue, [&](const Entry &entry) { return entry.owner == job.get(); });
    }
    job->finish();
}

bool WorkerPool::start(std::function<void()> task)
{
    if (m_threads.empty())
        return false;
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back({[task = std::move(task)] {
                               try {
                                   task();
                               } catch (const std::exception &error) {
                                   qCWarning(platform::lcToolkit).noquote()
                                       << QStringLiteral("a background task failed: %1")
                                              .arg(QString::fromLocal8Bit(error.what()));
                               } catch (...) {
                                   qCWarning(platform::lcToolkit).noquote()
                                       << QStringLiteral("a background task failed");
                               }
                           },
                           nullptr});
    }
    m_wake.notify_one();
    return true;
}

int WorkerPool::runOnEachThread(const std::function<void()> &task, std::chrono::milliseconds wait)
{
    const int threads = threadCount();
    if (threads == 0)
        return 0;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const auto job = std::make_shared<EachThreadJob>(threads, task);
    {
        const std::lock_guard lock(m_mutex);
        for (int i = 0; i < threads; ++i)
            m_queue.push_back({[job] { job->work(); }, job.get()});
    }
    m_wake.notify_all();
    const int ran = job->finish(deadline);
    // Entries no thread took have nothing left to do.
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_queue, [&](const Entry &entry) { return entry.owner == job.get(); });
    return ran;
}

WorkerPool &workerPool()
{
    static WorkerPool pool(workerCount() - 1);
    return pool;
}

} // namespace toolkit
