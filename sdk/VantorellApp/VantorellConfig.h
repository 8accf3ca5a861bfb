#pragma once
// The SDK's constants: the advertisement placements the game passes to the ads calls, and the
// publisher settings (game id, app token, mediation key, server host) loaded from content.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/VantorellApp/VantorellPublisherSettings.h"

namespace vantorell {

struct VantorellConfigStatics {
    VantorellPublisherSettings publisher;
    bool publisherLoaded = false;
};

struct VantorellConfig {
    static constexpr const char* INT_LEVEL_END = "int_level_end";
    static constexpr const char* INT_COLLECTION_BUTTON = "int_collection_button";
    static constexpr const char* INT_PLAY_CLICK = "int_play_click";
    static constexpr const char* INT_ANIMAL_CLICK = "int_animal_click";
    static constexpr const char* INT_MISSCLICK_CLICK = "int_missclick_click";
    static constexpr const char* INT_SETTINGS_CLICK = "int_settings_click";
    static constexpr const char* INT_COLLECTION_CLICK = "int_collection_click";
    static constexpr const char* REW_MAGIC_WAND = "rew_magic_wand";
    static constexpr const char* REW_HINT_USE = "rew_hint_use";
    static constexpr const char* REW_X2_HINT = "rew_x2_hint";
    static constexpr const char* REW_REVIVE = "rew_revive";
    static constexpr const char* REW_DAILYADDTIME = "rew_daily_add_time";

    // Reads the publisher settings file. A missing or malformed file, or a value of the wrong
    // form, is logged as an error and that value stays built in (the built-in game id, no
    // token or key, the local server).
    static void LoadPublisherSettings(const std::filesystem::path& file);
    // The settings a text gives, each problem added to `problems` as "field: what is wrong" (the
    // token's value never appears in one).
    static VantorellPublisherSettings ReadPublisherSettings(std::string_view text,
                                                            std::vector<std::string>& problems);
    // The settings in force: the loaded ones, else the built-in ones.
    static const VantorellPublisherSettings& publisher();
    static void SetPublisherSettings(VantorellPublisherSettings settings);

    static const std::string& gameId() { return publisher().gameId; }

    static bool IsGuid(const std::string& text);
    static VantorellPublisherSettings BuiltInPublisherSettings();

    static inline VantorellConfigStatics statics{};
    static void ResetStatics() { statics = VantorellConfigStatics{}; }
};

}  // namespace vantorell
