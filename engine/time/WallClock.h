#pragma once
// The one source of wall-clock time (the local date, Unix seconds). Tests set it; production
// code only reads it.

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static std::int64_t UnixSeconds();
    // Pins the clock to a moment; later Advance calls move it. Reset returns to the system clock.
    static void Set(TimePoint at);
    static void Advance(std::chrono::system_clock::duration by);
    static void Reset();

private:
    static inline std::optional<TimePoint> fixed_;
};

}  // namespace engine
