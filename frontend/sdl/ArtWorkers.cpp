#include "frontend/sdl/ArtWorkers.h"

#include <malloc.h>

#include <algorithm>

namespace catnook::frontend {

ArtWorkers::ArtWorkers(int threads) {
    // Tile pictures are made here and freed on the main thread. Once glibc sees blocks that size
    // freed it raises its mmap threshold and keeps later ones in the threads' arenas, which then
    // hold on to memory past a window's peak; a fixed threshold gives them back.
    [[maybe_unused]] static const int fixed = mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { Run(); });
}

ArtWorkers::~ArtWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

int ArtWorkers::DefaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

std::vector<std::uint64_t> ArtWorkers::Want(std::vector<Job> jobs) {
    std::vector<std::uint64_t> dropped;
    {
        std::lock_guard lock(mutex_);
        std::unordered_set<std::uint64_t> kept;
        for (const auto& job : jobs) kept.insert(job.id);
        for (const auto& job : queue_)
            if (!kept.count(job.id)) dropped.push_back(job.id);
        queue_.clear();
        for (auto& job : jobs)
            if (std::find(running_.begin(), running_.end(), job.id) == running_.end())
                queue_.push_back(std::move(job));
    }
    wake_.notify_all();
    return dropped;
}

std::vector<ArtWorkers::Done> ArtWorkers::Collect() {
    std::lock_guard lock(mutex_);
    std::vector<Done> out;
    out.swap(done_);
    return out;
}

void ArtWorkers::Finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && running_.empty(); });
}

std::size_t ArtWorkers::Busy() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + running_.size();
}

void ArtWorkers::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        running_.push_back(job.id);
        lock.unlock();
        ArtImage image = job.paint();
        lock.lock();
        running_.erase(std::find(running_.begin(), running_.end(), job.id));
        done_.push_back({job.id, std::move(image)});
        if (queue_.empty() && running_.empty()) idle_.notify_all();
    }
}

}  // namespace catnook::frontend
