#pragma once
// Dates and times: ticks since year one, and spans formatted for counters.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace extensions {

class DateTimeExtensions {
public:
    DateTimeExtensions() = delete;

    // A moment in 100-nanosecond ticks: reaches back to year one, which the system clock's
    // nanoseconds cannot (take one with std::chrono::floor<DateTime::duration>).
    using DateTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;
    // Whole seconds since 0001-01-01 00:00.
    static std::int64_t InSeconds(DateTime dateTime);
    // "1:2:03:04" with days, "2:03:04" with hours, "5:03" otherwise (spliter ":").
    static std::string FormatedDateTime(std::chrono::seconds span, std::string_view spliter);
};

}  // namespace extensions
