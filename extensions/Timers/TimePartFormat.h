#pragma once
// One part (days, hours, minutes or seconds) of a TimeFormater: takes its unit out of the
// remaining seconds and writes the count, optionally zero-padded and followed by its letter.

#include <string>

namespace extensions {

enum class TimeUnit { Day, Hour, Minutes, Seconds };

template <TimeUnit Unit>
class TimePartFormat {
public:
    bool withZeroBefore = false;
    bool withLetterAfter = false;
    bool isLetterCapital = false;
    bool withPointAfterCapital = false;

    TimePartFormat& WithZeroBefore() {
        withZeroBefore = true;
        return *this;
    }
    TimePartFormat& WithLetterAfter(bool isCapital, bool withPoint) {
        withLetterAfter = true;
        isLetterCapital = isCapital;
        withPointAfterCapital = withPoint;
        return *this;
    }

    // Writes the count of whole units in time and leaves the rest in time for the smaller parts.
    std::string Format(float& time) const {
        const int count = static_cast<int>(Count(time));
        time -= static_cast<float>(count * kUnitSize);
        // count <= 9 on purpose: a time already past by a unit or more gets the "0" as well.
        std::string text = withZeroBefore && count <= 9 ? "0" : "";
        text += std::to_string(count);
        if (withLetterAfter) {
            text += isLetterCapital ? kCapital : kSmall;
            if (withPointAfterCapital) text += '.';
        }
        return text;
    }

private:
    static float Count(float time) {
        if constexpr (Unit == TimeUnit::Day) return time / 60 / 60 / 24;
        if constexpr (Unit == TimeUnit::Hour) return time / 60 / 60;
        if constexpr (Unit == TimeUnit::Minutes) return time / 60;
        return time;
    }
    static constexpr int kUnitSize = Unit == TimeUnit::Day       ? 86400
                                     : Unit == TimeUnit::Hour    ? 3600
                                     : Unit == TimeUnit::Minutes ? 60
                                                                 : 1;
    static constexpr char kCapital = "DHMS"[static_cast<int>(Unit)];
    static constexpr char kSmall = "dhms"[static_cast<int>(Unit)];
};

using DayFormat = TimePartFormat<TimeUnit::Day>;
using HourFormat = TimePartFormat<TimeUnit::Hour>;
using MinutesFormat = TimePartFormat<TimeUnit::Minutes>;
using SecondsFormat = TimePartFormat<TimeUnit::Seconds>;

}  // namespace extensions
