#pragma once
// What every fuzz target shares: the input as text, and a log that stays quiet (a reader's log
// lines for bad input are expected by the thousand and would only slow the run).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace catnook::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SilenceStandardError(true), true);
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

// Splits off the first byte to choose among `count` readers; the rest is the text.
inline std::size_t Choose(std::string_view& text, std::size_t count) {
    if (text.empty()) return 0;
    const auto choice = static_cast<unsigned char>(text.front()) % count;
    text.remove_prefix(1);
    return choice;
}

}  // namespace catnook::fuzz
