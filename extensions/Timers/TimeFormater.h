#pragma once
// Turns seconds into a display text from optional day, hour, minute and second parts, always in
// that order. The largest part present carries every larger unit (30 hours with no day part
// show as 30 hours).
//
//   TimeFormater formater;
//   formater.WithMinutes().WithZeroBefore();
//   formater.WithSeconds().WithZeroBefore();
//   formater.WithSplitter(":");
//   formater.Format(240);  // "04:00"

#include <memory>
#include <string>

#include "extensions/Timers/TimePartFormat.h"

namespace extensions {

class TimeFormater {
public:
    // Each adds a part with every flag off (replacing an earlier one) and returns it to set flags.
    SecondsFormat& WithSeconds();
    MinutesFormat& WithMinutes();
    HourFormat& WithHour();
    DayFormat& WithDay();
    // Placed after the day, hour and minute parts. Returns the day part, null when there is none.
    DayFormat* WithSplitter(std::string splitter);

    std::string Format(float time) const;

private:
    std::string splitter;
    std::unique_ptr<SecondsFormat> secondsFormat;
    std::unique_ptr<MinutesFormat> minutesFormat;
    std::unique_ptr<HourFormat> hourFormat;
    std::unique_ptr<DayFormat> dayFormat;
};

}  // namespace extensions
