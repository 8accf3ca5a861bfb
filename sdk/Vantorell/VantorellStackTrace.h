#pragma once
// The calling thread's stack as text, one frame a line, for exception reports: function names
// where the binary exports them (demangled), else module and offset.

#include <cstddef>
#include <string>

namespace vantorell {

class VantorellStackTrace {
public:
    static constexpr std::size_t kMaxBytes = 4096;
    static constexpr int kMaxFrames = 64;

    // Leaves out this function's own frame and `skipFrames` more; at most kMaxBytes, cut at a
    // whole line.
    static std::string Capture(int skipFrames = 0);
};

}  // namespace vantorell
