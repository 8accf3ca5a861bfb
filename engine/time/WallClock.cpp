/*
 * Reads the system clock unless a pinned moment overrides it.
 */
#include "engine/time/WallClock.h"

namespace engine {

WallClock::TimePoint WallClock::Now() {
    return fixed_ ? *fixed_ : std::chrono::system_clock::now();
}

std::int64_t WallClock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void WallClock::Set(TimePoint at) {
    fixed_ = at;
}

void WallClock::Advance(std::chrono::system_clock::duration by) {
    // An unpinned clock is first pinned to the current system time, so from here on only calls
    // move it.
    if (!fixed_) fixed_ = std::chrono::system_clock::now();
    *fixed_ += by;
}

void WallClock::Reset() {
    fixed_.reset();
}

}  // namespace engine
