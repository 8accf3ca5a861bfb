#pragma once
// Turns argv into AppOptions. Help goes to `out`; a malformed command line gets one clear line on
// `err` and exit code 2.

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <utility>

#include "app/AppOptions.h"

namespace catnook::app {

class CommandLine {
public:
    static constexpr int kUsageError = 2;

    struct Result {
        // Set when the program should go on; otherwise exit with exitCode.
        std::optional<AppOptions> options;
        int exitCode = 0;
    };

    static Result Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    // A whole number in int range ("-12", "+7", "0042"), or nothing.
    static std::optional<int> ParseInt(std::string_view text);
    // "WxH" with both sides from 1 to 16384 pixels, or nothing.
    static std::optional<std::pair<int, int>> ParseScreen(std::string_view text);
    // A local date "YYYY-MM-DD" and time "HH:MM" (empty: noon) as a moment, or nothing when
    // either is malformed or names no such day.
    static std::optional<std::chrono::system_clock::time_point> ParseLocalTime(std::string_view date,
                                                                               std::string_view time);
    // "TOP,BOTTOM,LEFT,RIGHT": four whole numbers of pixels from 0 to 16384, or nothing.
    static std::optional<engine::SafeInsets> ParseSafeArea(std::string_view text);
};

}  // namespace catnook::app
