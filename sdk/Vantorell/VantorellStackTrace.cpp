/*
 * Captures the calling thread's stack with glibc's backtrace functions and rewrites each line with
 * a demangled name where it can.
 */
#include "sdk/Vantorell/VantorellStackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace vantorell {

namespace {

// "module(mangled+0x1f) [0x...]": the mangled name demangled in place, when there is one.
std::string Readable(std::string_view line) {
    const auto open = line.find('(');
    // Searching from the bracket skips a '+' in the module's path, as in libstdc++.
    const auto plus = line.find('+', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1)
        return std::string(line);
    // "app(_Z3foov+0x1f)" gives "_Z3foov", and the line becomes "app(foo()+0x1f)".
    const std::string mangled(line.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // Plain C names do not demangle and stay as they are.
    if (status != 0 || !name) return std::string(line);
    return std::string(line.substr(0, open + 1)) + name.get() + std::string(line.substr(plus));
}

}  // namespace

std::string VantorellStackTrace::Capture(int skipFrames) {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // One allocation holds the array and its strings, so a single free releases both.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    if (!symbols) return {};
    std::string trace;
    for (int i = 1 + skipFrames; i < count; ++i) {
        std::string line = Readable(symbols.get()[i]) + "\n";
        if (trace.size() + line.size() > kMaxBytes) break;
        trace += line;
    }
    return trace;
}

}  // namespace vantorell
