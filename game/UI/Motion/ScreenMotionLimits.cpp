/*
 * Checks a motion record by turning it into JSON and walking that tree by member name, so nested
 * preset fields are covered without naming the presets. Walk builds a dotted path, hands time
 * members to CheckTime and goes down into other objects, while arrays such as the counter names
 * are passed over. Findings collect in one list, and an empty list means that nothing was out of
 * range.
 */
#include "game/UI/Motion/ScreenMotionLimits.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

#include "engine/json/JsonObject.h"
#include "engine/tween/Ease.h"
#include "game/UI/Motion/ScreenMotion.h"

namespace catnook {

namespace {

using Json = nlohmann::ordered_json;

// Relies on InOutBounce being the last enumerator and on values that run from 0 without gaps; a
// curve added after it has to take its place here.
constexpr int kEaseCount = static_cast<int>(engine::Ease::InOutBounce) + 1;

// The members that hold a time, each a ChangableFloat (a single value, or a range to pick in).
constexpr std::array<std::string_view, 4> kTimes = {"delayTime", "animationTime", "delay", "duration"};

bool IsTime(std::string_view name) {
    for (auto time : kTimes)
        if (name == time) return true;
    return false;
}

std::string At(const std::string& parent, std::string_view name) {
    // The root's path is empty and adds no leading dot: "delay" under it stays "delay", and
    // "rangeValue" under that becomes "delay.rangeValue".
    return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

void CheckSeconds(const Json& value, const std::string& at, std::vector<std::string>& problems) {
    if (!value.is_number()) return;
    const double seconds = value.get<double>();
    // Both limits are allowed: 0 and 10 pass, while -1 and 10.5 are reported.
    if (seconds < 0 || seconds > ScreenMotionLimits::kMaxSeconds)
        problems.push_back(
            fmt::format("{}: {} seconds is outside 0 to {}", at, seconds, ScreenMotionLimits::kMaxSeconds));
}

void CheckTime(const Json& time, const std::string& at, std::vector<std::string>& problems) {
    if (!time.is_object()) return;
    // The single value and the range are each checked when present, whichever of them the record
    // uses.
    if (auto single = time.find("singleValue"); single != time.end())
        CheckSeconds(*single, At(at, "singleValue"), problems);
    if (auto range = time.find("rangeValue"); range != time.end() && range->is_array())
        for (std::size_t i = 0; i < range->size(); ++i)
            CheckSeconds((*range)[i], fmt::format("{}[{}]", At(at, "rangeValue"), i), problems);
}

void Walk(const Json& value, const std::string& at, std::vector<std::string>& problems) {
    if (!value.is_object()) return;
    for (const auto& [name, member] : value.items()) {
        const std::string path = At(at, name);
        if (name == "easyValue" && member.is_number_integer()) {
            const auto ease = member.get<std::int64_t>();
            if (ease < 0 || ease >= kEaseCount)
                problems.push_back(
                    fmt::format("{}: {} is not an easing (0 to {})", path, ease, kEaseCount - 1));
        } else if (IsTime(name)) {
            CheckTime(member, path, problems);
        } else {
            Walk(member, path, problems);
        }
    }
}

}  // namespace

std::vector<std::string> ScreenMotionLimits::Problems(const ScreenMotion& motion) {
    std::vector<std::string> problems;
    Walk(engine::json::ToJsonValue(motion), "", problems);
    return problems;
}

}  // namespace catnook
