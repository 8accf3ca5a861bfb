/*
 * Both functions work by integer division: one rebases a moment to year one before dropping its
 * fraction, the other splits a span into units and prints from the largest non-zero one.
 */
#include "extensions/DateTimeExtensions.h"

#include <fmt/format.h>

namespace extensions {

namespace {
// Seconds from 0001-01-01 00:00 to the Unix epoch.
constexpr std::int64_t kEpochFromYearOne = 62'135'596'800;
}  // namespace

std::int64_t DateTimeExtensions::InSeconds(DateTime dateTime) {
    // Shifting before dividing makes moments before 1970 round down: half a second before the
    // epoch gives 62135596799, not 62135596800.
    const auto ticks = dateTime.time_since_epoch().count() + kEpochFromYearOne * 10'000'000;
    return ticks / 10'000'000;
}

std::string DateTimeExtensions::FormatedDateTime(std::chrono::seconds span, std::string_view spliter) {
    const auto total = span.count();
    const auto days = total / 86400;
    const auto hours = total / 3600 % 24;
    const auto minutes = total / 60 % 60;
    const auto seconds = total % 60;
    // 93784 seconds splits into 1, 2, 3, 4 and, with ":", prints "1:2:03:04"; hours stay unpadded.
    if (days >= 1)
        return fmt::format("{}{}{}{}{:02}{}{:02}", days, spliter, hours, spliter, minutes, spliter, seconds);
    if (hours >= 1) return fmt::format("{}{}{:02}{}{:02}", hours, spliter, minutes, spliter, seconds);
    return fmt::format("{}{}{:02}", minutes, spliter, seconds);
}

}  // namespace extensions
