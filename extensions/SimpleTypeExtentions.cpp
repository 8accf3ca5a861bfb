/*
 * Maps numbers between ranges, rounds them down to coarse steps and shortens them to text with a
 * suffix. The integer Remap overloads convert and delegate: int goes through the clamped float
 * version, the 64-bit ones through the unclamped long double version. The signed and float
 * FormatToBigNumber overloads settle the sign and hand the magnitude to the unsigned one.
 */
#include "extensions/SimpleTypeExtentions.h"

#include <cmath>

#include <fmt/format.h>

namespace extensions {

float SimpleTypeExtentions::Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    // An empty old range maps to newMin instead of dividing by zero. A reversed one works: 2 in
    // 10..0 gives t = 0.8.
    const float t = oldMin == oldMax ? 0.0f : std::clamp((value - oldMin) / (oldMax - oldMin), 0.0f, 1.0f);
    return newMin + (newMax - newMin) * t;
}

int SimpleTypeExtentions::Remap(int value, int oldMin, int oldMax, int newMin, int newMax) {
    // The cast drops the fraction: 1 from 0..3 to 0..10 is 3.33 and returns 3.
    return static_cast<int>(Remap(static_cast<float>(value), static_cast<float>(oldMin),
                                  static_cast<float>(oldMax), static_cast<float>(newMin),
                                  static_cast<float>(newMax)));
}

std::uint64_t SimpleTypeExtentions::Remap(std::uint64_t value, std::uint64_t oldMin, std::uint64_t oldMax,
                                          std::uint64_t newMin, std::uint64_t newMax) {
    // The differences are taken as integers, before any rounding. Unsigned subtraction wraps, so
    // value and oldMax must not be below oldMin.
    const auto result =
        Remap(static_cast<long double>(value - oldMin), 0.0L, static_cast<long double>(oldMax - oldMin),
              static_cast<long double>(newMin), static_cast<long double>(newMax));
    return static_cast<std::uint64_t>(result);
}

std::int64_t SimpleTypeExtentions::Remap(float value, float oldMin, float oldMax, std::int64_t newMin,
                                         std::int64_t newMax) {
    return static_cast<std::int64_t>(Remap(static_cast<long double>(value), static_cast<long double>(oldMin),
                                           static_cast<long double>(oldMax), static_cast<long double>(newMin),
                                           static_cast<long double>(newMax)));
}

long double SimpleTypeExtentions::Remap(long double value, long double oldMin, long double oldMax,
                                        long double newMin, long double newMax) {
    // Not clamped, unlike the float version: 15 from 0..10 to 0..100 gives 150. oldMin and oldMax
    // must differ.
    return newMin + (value - oldMin) / (oldMax - oldMin) * (newMax - newMin);
}

std::string SimpleTypeExtentions::FormatToBigNumber(std::uint64_t value) {
    struct Step {
        double below;  // the tier ends here
        float divisor;
        const char* suffix;
        bool oneDecimal;
    };
    // Each power of 1000 has two tiers: one decimal up to two digits, none for three.
    static constexpr Step kSteps[] = {
        {1e5, 1e3f, "k", true},    {1e6, 1e3f, "k", false},   {1e8, 1e6f, "m", true},
        {1e9, 1e6f, "m", false},   {1e11, 1e9f, "b", true},   {1e12, 1e9f, "b", false},
        {1e14, 1e12f, "t", true},  {1e15, 1e12f, "t", false}, {1e17, 1e15f, "q", true},
        {1e18, 1e15f, "q", false},
    };
    if (value < 1000) return std::to_string(value);
    const float v = static_cast<float>(value);
    // Tiers ascend and the first whose limit exceeds the value wins: 12345 is below 1e5 and gives
    // "12.3k", 123456 falls to the next and gives "123k".
    for (const auto& step : kSteps)
        if (static_cast<double>(value) < step.below)
            return step.oneDecimal ? fmt::format("{:.1f}{}", v / step.divisor, step.suffix)
                                   : fmt::format("{:.0f}{}", v / step.divisor, step.suffix);
    return fmt::format("{:.1f}qi", v / 1e18f);
}

std::string SimpleTypeExtentions::FormatToBigNumber(int value) {
    if (value < 0)
        return "-" + FormatToBigNumber(static_cast<std::uint64_t>(-static_cast<std::int64_t>(value)));
    return FormatToBigNumber(static_cast<std::uint64_t>(value));
}

std::string SimpleTypeExtentions::FormatToBigNumber(float value) {
    if (!std::isfinite(value)) return "0";
    const float size = std::fabs(value);
    // Converting a float beyond the 64-bit range is undefined, so huge sizes are capped first.
    const auto whole = size >= 1.8e19f ? UINT64_MAX : static_cast<std::uint64_t>(size);
    // The fraction is already cut, so -0.5 prints "0" rather than "-0".
    return (value <= -1 ? "-" : "") + FormatToBigNumber(whole);
}

std::int64_t SimpleTypeExtentions::FormatToNumber(std::int64_t value, std::int64_t formatNumber) {
    // A step of 0 would divide by zero; a step at or above the value leaves it unchanged, which
    // covers negative values with a positive step.
    if (formatNumber == 0 || formatNumber >= value) return value;
    std::int64_t multiples = value / formatNumber;
    if (value % formatNumber != 0 && (value < 0) != (formatNumber < 0))
        --multiples;  // floor, not toward zero
    return multiples * formatNumber;
}

std::int64_t SimpleTypeExtentions::AutoFormatToNumber(std::int64_t value) {
    static constexpr std::int64_t kSteps[] = {10, 50, 100, 500, 1000, 100000, 1000000, 100000000, 1000000000};
    std::int64_t step = 0;
    for (const std::int64_t s : kSteps)
        if (s <= value) step = s;
    // The list ascends, so the last match is the largest step not above value: 12345 takes 1000
    // and becomes 12000. Below 10 the step stays 0 and the value returns as it is.
    return FormatToNumber(value, step);
}

std::string SimpleTypeExtentions::FormatBytes(std::int64_t bytes) {
    static constexpr const char* kSuffixes[] = {"kb", "mb", "gb", "tb", "pb"};
    if (bytes < 1000) return fmt::format("{}b", bytes);
    double threshold = 1e6, divisor = 1024;
    // Units change at powers of 1000 but divide by powers of 1024: 999999 gives "976.6kb", 1000000
    // gives "1.0mb".
    for (int i = 0; i < 4; ++i, threshold *= 1000, divisor *= 1024)
        if (static_cast<double>(bytes) < threshold)
            return fmt::format("{:.1f}{}", static_cast<double>(bytes) / divisor, kSuffixes[i]);
    // The loop's last pass has already raised divisor to 1024 to the fifth, the one that fits
    // "pb".
    return fmt::format("{:.1f}{}", static_cast<double>(bytes) / divisor, kSuffixes[4]);
}

}  // namespace extensions
