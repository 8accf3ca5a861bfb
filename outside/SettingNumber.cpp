/*
 * Reads a number with from_chars, which ignores the locale and does not skip leading spaces.
 */
#include "outside/SettingNumber.h"

#include <charconv>
#include <cmath>

namespace catnook::outside {

std::optional<double> SettingNumber::Parse(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing ptr with end refuses trailing text such as "5s"; isfinite refuses "inf" and "nan",
    // which from_chars accepts.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace catnook::outside
