/*
 * Keeps a hash table of the lines met so far, each with its rank of arrival and a repeat count.
 * Taking the counts zeroes them but keeps the entries, so a known line is still held back until
 * Clear.
 */
#include "engine/core/LogRepeats.h"

#include <algorithm>

namespace engine {

bool LogRepeats::Admit(std::string_view message) {
    const std::string key(message);
    if (auto it = seen_.find(key); it != seen_.end()) {
        ++it->second.repeats;
        return false;
    }
    // Read before the insertion, the size is the rank: 0 for the first line, 2 for the third.
    if (seen_.size() < kMaxKinds) seen_.emplace(key, Seen{seen_.size(), 0});
    return true;
}

std::vector<std::pair<std::string, std::size_t>> LogRepeats::TakeRepeats() {
    std::vector<std::pair<std::size_t, std::pair<std::string, std::size_t>>> ordered;
    for (auto& [message, seen] : seen_) {
        if (seen.repeats > 0) ordered.push_back({seen.order, {message, seen.repeats}});
        seen.repeats = 0;
    }
    // The hash table has no order of its own.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::string, std::size_t>> repeats;
    for (auto& [order, entry] : ordered) repeats.push_back(std::move(entry));
    return repeats;
}

void LogRepeats::Clear() {
    seen_.clear();
}

}  // namespace engine
