#pragma once
// The SDK's settings from the publisher: applies the configuration cached by this app version on
// an earlier run (or the embedded one), fetches a fresh one in two requests, adjusts the ad
// timings for the player's country or campaign, caches it, and then reports initialized. Any
// failure ends the fetch with what was applied so far, so start-up never blocks on it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/http/HttpClient.h"
#include "engine/routine/Routine.h"
#include "sdk/Vantorell/RemoteConfig/VantorellAdsConfig.h"
#include "sdk/Vantorell/RemoteConfig/VantorellAdsInternals.h"
#include "sdk/Vantorell/RemoteConfig/VantorellAdsPlacments.h"
#include "sdk/Vantorell/RemoteConfig/VantorellGameInternals.h"
#include "sdk/Vantorell/RemoteConfig/VantorellGameSettings.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteJSONConfig.h"

namespace vantorell {

struct VantorellRemoteConfigStatics {
    VantorellRemoteJSONConfig remoteJsonConfig;
    VantorellGameSettings gameSettings;
    VantorellGameInternals gameInternalSettings;
    VantorellAdsConfig adsConfig;
    VantorellAdsInternals adsInternalSettings;
    std::vector<VantorellAdsPlacments> adsPlacmentSettings;
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    bool initialized = false;
};

class VantorellRemoteConfig {
public:
    // Runs once per process, started by the SDK's start-up, which polls initialized.
    static engine::Routine<> RemoteConfigRoutine();

    static bool GetBannerSettings();
    static bool IsNotUserConsentSet();
    static bool IsGdprEnabled();
    static bool IsGdprForEurope();

    // A fresh first-request URL (a new request id each call), values URL-escaped.
    static std::string GetRemoteConfigUrl();
    // Applies the first ad-timing override that matches the country (tiers first) or the
    // campaign (keywords, any letter case, anywhere in it) of config's override list.
    static void UpdateAdTimingSettings(VantorellAdsConfig& config, std::string_view searchInCampaign,
                                       std::string_view adsGameCountry);
    // The cached (else embedded) configuration of this game and app version.
    static void LoadLocalGameConfig(const std::string& gameId, const std::string& version);

    // "GameConfig_<gameId>_<version>": the cache file and the embedded resource.
    static std::string ConfigName(const std::string& gameId, const std::string& version);
    static std::string UrlEscape(std::string_view value);

    static inline VantorellRemoteConfigStatics statics{};
    static void ResetStatics() { statics = VantorellRemoteConfigStatics{}; }

private:
    // Reads a configuration text leniently; false (with the reason) when it is not a JSON object.
    static bool ParseConfig(std::string_view text, VantorellRemoteJSONConfig& config, std::string& error);
    // Takes every section the configuration has; a missing section keeps the one in force.
    static void ApplyConfig(const VantorellRemoteJSONConfig& config);
    static void ApplyTiming(VantorellAdsConfig& config, const VantorellAdsTimingConfig& timing);
    static bool Succeeded(const engine::HttpResponse& response);
    static std::string FailureText(const engine::HttpResponse& response);
    static void SaveCache(const std::string& name, const std::string& text);
};

}  // namespace vantorell
