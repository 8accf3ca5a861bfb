/*
 * Hands out job indexes from one atomic counter to short-lived threads and the caller, so a slow
 * job holds up only its own thread.
 */
#include "frontend/sdl/PaintThreads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace catnook::frontend {

int PaintThreads::Threads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
}

void PaintThreads::ForEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    // The caller works too: 8 jobs on four threads start 3 helpers, and 0 jobs start none.
    const std::size_t helpers = std::min(count, static_cast<std::size_t>(Threads())) - (count > 0 ? 1 : 0);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (auto& thread : threads) thread.join();
}

}  // namespace catnook::frontend
