#pragma once
// Work handed to the main thread from anywhere (transfer threads, the native side). The engine
// runs it once per frame, right after the clocks advance, so results arrive on the frame after
// they were posted and game code never needs a lock.

#include <functional>

namespace engine {

class MainThreadQueue {
public:
    // Any thread.
    static void Post(std::function<void()> fn);
    // Main thread: runs what was posted before the call, in order; work posted while it runs
    // waits for the next Drain.
    static void Drain();
    // Drops whatever is queued (tests).
    static void Reset();
};

}  // namespace engine
