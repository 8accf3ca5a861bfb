#pragma once
// A few threads that paint art tiles off the main thread. The queue is the caller's wish list:
// each Want() replaces the jobs not yet started, so a view that moves on drops what it no
// longer needs. Finished pictures wait for Collect() on the main thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "frontend/sdl/ArtImage.h"

namespace catnook::frontend {

class ArtWorkers {
public:
    struct Job {
        std::uint64_t id = 0;
        std::function<ArtImage()> paint;
    };
    struct Done {
        std::uint64_t id = 0;
        ArtImage image;
    };

    explicit ArtWorkers(int threads);
    ~ArtWorkers();
    ArtWorkers(const ArtWorkers&) = delete;
    ArtWorkers& operator=(const ArtWorkers&) = delete;

    // Replaces the waiting jobs, first ones first; jobs already running are not started again.
    // Gives the ids of waiting jobs that were dropped.
    std::vector<std::uint64_t> Want(std::vector<Job> jobs);
    std::vector<Done> Collect();
    // Blocks until no job waits or runs.
    void Finish();
    // Jobs waiting or running.
    std::size_t Busy() const;

    // The pool size for this machine: its cores but one for the main thread, one or two. Each
    // painting thread replays its own recording of every SVG drawing it meets, so each thread
    // past two would cost more memory than it saves time.
    static int DefaultThreads();

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    std::vector<std::uint64_t> running_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace catnook::frontend
