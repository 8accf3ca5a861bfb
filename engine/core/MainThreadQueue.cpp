/*
 * Passes callables between threads through one locked vector. Post appends to it, while Drain and
 * Reset swap the whole vector out under the lock. They then run or destroy the items without
 * holding it, so an item may call Post without deadlocking.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct QueueStatics {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};
QueueStatics& Statics() {
    static QueueStatics statics;
    return statics;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    // Calling an empty std::function throws, so one is dropped here.
    if (!fn) return;
    auto& s = Statics();
    std::lock_guard lock(s.mutex);
    s.pending.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    auto& s = Statics();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(s.mutex);
        // Leaves pending empty: with A and B queued, if A posts C, this call runs A and B.
        batch.swap(s.pending);
    }
    // One failing item must not cost the others their delivery.
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Format(LogLevel::Exception, "Main-thread work threw: {}", e.what());
        } catch (...) {
            Log::Exception("Main-thread work threw");
        }
    }
}

void MainThreadQueue::Reset() {
    auto& s = Statics();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.pending);
    }
    // Destroyed outside the lock: a captured object's destructor may post.
}

}  // namespace engine
