#pragma once
// The transfer file that carries a player's save to another device: one JSON object with the
// file's format version, the game's version, the time of export, a SHA-256 of the records and
// every registered record as stored (JSON records as their stored text, flags as numbers).
//
// Reading checks the whole file before anyone acts on it: its size and nesting, its format
// version, its checksum and each record through its owner's start-up reader.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"

namespace catnook {

class SaveFile {
public:
    static constexpr int kFormatVersion = 1;
    // Far above any real save (a few kilobytes); what is larger is not one.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    // A save nests three levels deep; the parser recurses per level.
    static constexpr std::size_t kMaxNesting = 16;

    struct Contents {
        int formatVersion = kFormatVersion;
        std::string gameVersion;
        std::string exportedAt;  // UTC, "YYYY-MM-DDTHH:MM:SSZ"
        // The registered records the file holds, in the registry's order.
        std::vector<engine::PrefEntry> records;
        // Members of "records" that are no player record here; they are left alone.
        std::vector<std::string> ignored;
    };

    // The registered records of a store as stored, in the registry's order. A value of the wrong
    // kind (a text under a flag's key) is not the owner's and is left out.
    static std::vector<engine::PrefEntry> Collect(const engine::Prefs& prefs);
    // The file's text for those records.
    static std::string Write(const std::vector<engine::PrefEntry>& records, std::string_view gameVersion,
                             engine::WallClock::TimePoint at);
    // The checked contents, or nothing with `error` saying why the file is refused.
    static std::optional<Contents> Read(std::string_view text, std::string& error);

    static std::string Checksum(const std::vector<engine::PrefEntry>& records);
    static std::string UtcText(engine::WallClock::TimePoint at);
};

}  // namespace catnook
