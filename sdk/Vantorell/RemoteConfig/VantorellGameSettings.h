#pragma once
// Section game_settings: ids and tokens of outside services.

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellGameSettings {
    std::string facebook_id;
    std::string facebook_name;
    std::string facebook_client_token;
    std::string ga_key;
    std::string ga_secret;
    std::string admob_id;
    std::string adjust_id;
    std::string adjust_level_end_token;
    int adjust_level_end = -1;    // 0 or less: never
    int firebase_level_end = -1;  // 0 or less: never
    int notification_level_show = 0;

    CATNOOK_FIELDS(VantorellGameSettings, facebook_id, facebook_name, facebook_client_token, ga_key,
                   ga_secret, admob_id, adjust_id, adjust_level_end_token, adjust_level_end,
                   firebase_level_end, notification_level_show)
};

}  // namespace vantorell
