/*
 * Holds up to four optional unit parts and a splitter, and joins their texts into one. The parts
 * share a running remainder, each taking its unit out before the next reads it.
 */
#include "extensions/Timers/TimeFormater.h"

namespace extensions {

SecondsFormat& TimeFormater::WithSeconds() {
    secondsFormat = std::make_unique<SecondsFormat>();
    return *secondsFormat;
}

MinutesFormat& TimeFormater::WithMinutes() {
    minutesFormat = std::make_unique<MinutesFormat>();
    return *minutesFormat;
}

HourFormat& TimeFormater::WithHour() {
    hourFormat = std::make_unique<HourFormat>();
    return *hourFormat;
}

DayFormat& TimeFormater::WithDay() {
    dayFormat = std::make_unique<DayFormat>();
    return *dayFormat;
}

DayFormat* TimeFormater::WithSplitter(std::string text) {
    splitter = std::move(text);
    return dayFormat.get();
}

std::string TimeFormater::Format(float time) const {
    float remaining = time;
    std::string text;
    // Largest unit first, since each call reduces remaining: 3661 leaves 61 after the hours and 1
    // after the minutes. The splitter follows these parts even when no smaller one comes after.
    if (dayFormat) text += dayFormat->Format(remaining) + splitter;
    if (hourFormat) text += hourFormat->Format(remaining) + splitter;
    if (minutesFormat) text += minutesFormat->Format(remaining) + splitter;
    if (secondsFormat) text += secondsFormat->Format(remaining);
    return text;
}

}  // namespace extensions
