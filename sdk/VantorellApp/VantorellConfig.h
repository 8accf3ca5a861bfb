#pragma once
// The SDK's build constants: the advertisement placements the game passes to the ads calls.

namespace vantorell {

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
};

}  // namespace vantorell
