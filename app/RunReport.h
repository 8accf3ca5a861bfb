#pragma once
// The JSON summary of a game run that --report writes: where the game ended up and what it saved.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"

namespace catnook::app {

class RunReport {
public:
    static nlohmann::ordered_json Build(std::string_view scene, long frames, float gameTime,
                                        const std::vector<engine::PrefEntry>& prefs);

    // Writes `file`.tmp and renames it over `file`, so a reader sees the old report or the new one,
    // never half of one. On failure returns false with the reason; `file` is left as it was.
    static bool Write(const nlohmann::ordered_json& report, const std::filesystem::path& file,
                      std::string& error);
};

}  // namespace catnook::app
