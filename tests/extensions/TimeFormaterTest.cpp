// Time texts: the formatter's parts and the two clock functions.

#include "extensions/Timers/TimeFormater.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "extensions/Extensions.h"

namespace extensions {
namespace {

// Checks time texts built from chosen parts, and the two clock functions in Extensions. A
// TimeFormater starts empty; each With call for a unit adds a part and returns it, so padding or a
// letter is set on that part alone, while the splitter is set on the formatter. The two builders
// here make the padded clock forms that the case table reuses. Format then turns a number of
// seconds into text.
TimeFormater MinutesSeconds() {
    TimeFormater f;
    f.WithMinutes().WithZeroBefore();
    f.WithSeconds().WithZeroBefore();
    f.WithSplitter(":");
    return f;
}

// Without a day part the hours are not cut at 24, so 108000 s reads 30:00:00.
TimeFormater HourMinutesSeconds() {
    TimeFormater f;
    f.WithSeconds().WithZeroBefore();  // the order of the calls does not matter
    f.WithHour().WithZeroBefore();
    f.WithMinutes().WithZeroBefore();
    f.WithSplitter(":");
    return f;
}

TEST(TimeFormater, FormatsByItsParts) {
    struct Case {
        const char* name;
        // A factory rather than a formatter, so each case builds its own; named functions and
        // lambdas both fit.
        std::function<TimeFormater()> make;
        // In seconds, with the fraction cut toward zero: 59.9 counts as 59 and -0.5 as 0.
        float time;
        const char* text;
    } cases[] = {
        {"hud 240", MinutesSeconds, 240, "04:00"},
        {"hud 125", MinutesSeconds, 125, "02:05"},
        {"hud 9", MinutesSeconds, 9, "00:09"},
        {"hud 10", MinutesSeconds, 10, "00:10"},
        {"hud fraction dropped", MinutesSeconds, 59.9f, "00:59"},
        {"hud just past", MinutesSeconds, -0.5f, "00:00"},
        {"hud a second past", MinutesSeconds, -1.5f, "00:0-1"},  // count <= 9 takes the 0 too
        {"daily 3725", HourMinutesSeconds, 3725, "01:02:05"},
        {"hours carry days", HourMinutesSeconds, 30 * 3600, "30:00:00"},
        {"no parts", [] { return TimeFormater{}; }, 3725, ""},
        {"no seconds part ends with the splitter",
         [] {
             TimeFormater f;
             f.WithMinutes().WithZeroBefore();
             f.WithSplitter(":");
             return f;
         },
         240, "04:"},
        {"small letter and point",
         [] {
             // The first flag picks the capital letter and the second adds the point.
             TimeFormater f;
             f.WithMinutes().WithLetterAfter(false, true);
             return f;
         },
         300, "5m."},
        {"capital letter",
         [] {
             TimeFormater f;
             f.WithMinutes().WithLetterAfter(true, false);
             return f;
         },
         300, "5M"},
        {"days",
         [] {
             // The 59 s left over belong to no part and vanish, and the splitter follows the hours
             // too, hence the trailing space.
             TimeFormater f;
             f.WithDay().WithLetterAfter(false, false);
             f.WithHour().WithLetterAfter(false, false);
             f.WithSplitter(" ");
             return f;
         },
         2 * 86400 + 3 * 3600 + 59, "2d 3h "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make().Format(c.time), c.text);
    }
}

TEST(TimeFormater, WithSplitterReturnsTheDayPartOrNone) {
    TimeFormater f;
    EXPECT_EQ(f.WithSplitter(":"), nullptr);
    auto& day = f.WithDay();
    // Compares addresses: the pointer must be the formatter's own day part, not a copy.
    EXPECT_EQ(f.WithSplitter(":"), &day);
}

TEST(TimeFormater, InSecondsCountsWholeSecondsFromYearOne) {
    using namespace std::chrono;
    // 0001-01-01 00:00:00.9 lies 62135596800 s minus 0.1 s before the Unix epoch.
    const Extensions::DateTime yearOne{seconds(-62135596800LL)};
    EXPECT_EQ(Extensions::InSeconds(yearOne + milliseconds(900)), 0);
    // The system clock may be finer than DateTime, and such a conversion needs an explicit
    // rounding; at the epoch nothing is lost.
    const auto epoch = floor<Extensions::DateTime::duration>(system_clock::time_point{});
    EXPECT_EQ(Extensions::InSeconds(epoch), 62135596800LL);
    EXPECT_EQ(Extensions::InSeconds(epoch + milliseconds(1999)), 62135596801LL);
}

TEST(TimeFormater, FormatedDateTimeShowsTheLargestUnitUnpadded) {
    using namespace std::chrono;
    // Hours stay unpadded even behind a day, while minutes and seconds after a larger unit take
    // two digits.
    EXPECT_EQ(Extensions::FormatedDateTime(days(1) + hours(2) + minutes(3) + seconds(4), ":"), "1:2:03:04");
    EXPECT_EQ(Extensions::FormatedDateTime(hours(2) + minutes(3) + seconds(4), ":"), "2:03:04");
    EXPECT_EQ(Extensions::FormatedDateTime(minutes(5) + seconds(3), ":"), "5:03");
    // Minutes are the smallest leading unit, so zero still shows both fields.
    EXPECT_EQ(Extensions::FormatedDateTime(seconds(0), "."), "0.00");
}

}  // namespace
}  // namespace extensions
