#pragma once
// Runs a level's independent painting jobs (reading its drawings, painting bands of its
// overview) on a few threads at once, the caller's among them. Each job writes only its own
// result, so what is painted does not depend on how the jobs fall to the threads.

#include <cstddef>
#include <functional>

namespace catnook::frontend {

class PaintThreads {
public:
    // Calls job(0) .. job(count - 1), each once, and returns when all are done.
    static void ForEach(std::size_t count, const std::function<void(std::size_t)>& job);

    // Threads a call uses at most: the machine's cores, up to four (past that the shared
    // drawings' locks and memory bandwidth take what more threads would give).
    static int Threads();
};

}  // namespace catnook::frontend
