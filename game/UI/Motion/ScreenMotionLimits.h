#pragma once
// What a screen's motion record may hold beyond its types: an easing that names one of the Ease
// curves, and times (delays, durations) from 0 to kMaxSeconds. A value outside would end the game
// (an unknown easing) or leave a screen waiting on a tween for hours, so a record with any is
// not used: the screen keeps the built-in motion.

#include <string>
#include <vector>

namespace catnook {

struct ScreenMotion;

class ScreenMotionLimits {
public:
    // Far longer than any pop, punch or fade of ours.
    static constexpr double kMaxSeconds = 10;

    // Each value outside its range as "field: what is wrong", in field order.
    static std::vector<std::string> Problems(const ScreenMotion& motion);
};

}  // namespace catnook
