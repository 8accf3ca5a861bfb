/*
 * The parsed form of one configuration text, whether cached, embedded or downloaded. ParseConfig
 * fills it, and ApplyConfig copies the present sections over the settings in force.
 */
#pragma once
// The full remote configuration. A section absent from the text is null here.

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "sdk/Vantorell/RemoteConfig/LocalizationData.h"
#include "sdk/Vantorell/RemoteConfig/RemoteGameConfig.h"
#include "sdk/Vantorell/RemoteConfig/VantorellAdsConfig.h"
#include "sdk/Vantorell/RemoteConfig/VantorellAdsInternals.h"
#include "sdk/Vantorell/RemoteConfig/VantorellAdsPlacments.h"
#include "sdk/Vantorell/RemoteConfig/VantorellGameInternals.h"
#include "sdk/Vantorell/RemoteConfig/VantorellGameSettings.h"

namespace vantorell {

struct VantorellRemoteJSONConfig {
    std::optional<RemoteGameConfig> game_config;
    std::optional<VantorellGameSettings> game_settings;
    std::optional<VantorellGameInternals> internals;
    std::optional<VantorellAdsConfig> ad_config;
    std::optional<VantorellAdsInternals> ad_internals;
    // A present but empty list clears the placement switches in force, whereas an absent one keeps
    // them.
    std::optional<std::vector<VantorellAdsPlacments>> ads_placements;
    std::optional<std::vector<LocalizationData>> localization;
    std::string version;
    // This flag and mediation_debugger take effect only when loaded locally; after a successful
    // fetch the server's first answer supplies both.
    bool debug = false;
    bool mediation_debugger = false;
    // "true" or "false".
    std::optional<std::string> gdpr;

    CATNOOK_FIELDS(VantorellRemoteJSONConfig, game_config, game_settings, internals, ad_config, ad_internals,
                   ads_placements, localization, version, debug, mediation_debugger, gdpr)
};

}  // namespace vantorell
