#include "toolkit/ParallelParts.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace toolkit {

namespace {

// More threads than this gain nothing on one picture: memory bandwidth is the limit.
constexpr int kMaxThreads = 8;

} // namespace

void runParts(int count, const std::function<void(int part)> &task)
{
    if (count <= 0)
        return;
    std::atomic<int> next {0};
    const auto work = [&] {
        for (int part = next++; part < count; part = next++)
            task(part);
    };
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int helpers = std::min({cores, kMaxThreads, count}) - 1;
    std::vector<std::jthread> threads;
    for (int i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
} // the threads join here

} // namespace toolkit
