/*
 * Layers publisher settings over built-in defaults in two steps. RemoteConfigRoutine first applies
 * the cached or embedded text, then asks the server where the current configuration is, downloads
 * it and applies it on top; sections the download lacks keep their earlier values. Results land in
 * the shared statics, except game_config, which goes to VantorellManager's statics, and
 * localization, which is handed to VantorellLocalization. The routine sets initialized as its last
 * write on each exit, so whoever polls it sees settings that this run will not change again.
 */
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/time/Application.h"
#include "extensions/Random.h"
#include "sdk/Vantorell/Localization/VantorellLocalization.h"
#include "sdk/Vantorell/RemoteConfig/LenientJson.h"
#include "sdk/Vantorell/RemoteConfig/RemoteConfigResponse.h"
#include "sdk/Vantorell/RemoteConfig/VantorellEmbeddedResources.h"
#include "sdk/Vantorell/VantorellFiles.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace vantorell {

using engine::Log;
using engine::LogLevel;

namespace {

bool IsHttpUrl(std::string_view url) {
    auto hasScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() &&
               LenientJson::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
    };
    return hasScheme("http://") || hasScheme("https://");
}

// Tries each start position: "summer" is found in "US_Summer_01" at i = 3. An empty key matches
// any text, so a campaign override with an empty keyword applies to every player whose search
// reaches it.
bool ContainsIgnoreCase(std::string_view text, std::string_view key) {
    if (key.empty()) return true;
    if (key.size() > text.size()) return false;
    for (std::size_t i = 0; i + key.size() <= text.size(); ++i)
        if (LenientJson::EqualsIgnoreCase(text.substr(i, key.size()), key)) return true;
    return false;
}

// Both configuration requests get their time limits here, which keeps a silent server from
// delaying initialized without end.
engine::HttpRequest Request(std::string url) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.connectTimeoutSeconds = 5;
    request.timeoutSeconds = 15;
    return request;
}

}  // namespace

std::string VantorellRemoteConfig::ConfigName(const std::string& gameId, const std::string& version) {
    return fmt::format("GameConfig_{}_{}", gameId, version);
}

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes. A
// "/" or "&" inside a value is escaped too and cannot add a path segment or a query parameter.
std::string VantorellRemoteConfig::UrlEscape(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        // Where char is signed, bytes from 0x80 up would be negative and format with a minus sign
        // instead of two hex digits.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
            u == '_' || u == '.' || u == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", u);
    }
    return escaped;
}

// For game "g1" and version "1.2" the path is /configs/version/g1/1.2, followed by the query with
// the request and device ids.
std::string VantorellRemoteConfig::GetRemoteConfigUrl() {
    const auto& m = VantorellManager::statics;
    // Both bounds have nine digits, so the id keeps a constant length.
    const int requestId = extensions::Random::Range(100000000, 900000000);
    return VantorellConfig::publisher().serverHost + "/configs/version/" +
           fmt::format("{0}/{1}?request_id={2}&device_idfa={3}&device_id={4}",
                       UrlEscape(VantorellConfig::gameId()), UrlEscape(engine::Application::version()),
                       requestId, UrlEscape(m.deviceIDFA), UrlEscape(m.deviceId));
}

// Any 2xx status counts, but only if the transfer itself worked; a success here may still have an
// empty body, which callers check separately.
bool VantorellRemoteConfig::Succeeded(const engine::HttpResponse& response) {
    return response.transportOk && response.statusCode >= 200 && response.statusCode < 300;
}

// Meant for responses that Succeeded refused. Without a completed transfer the status says
// nothing, so the transport's own error text is used.
std::string VantorellRemoteConfig::FailureText(const engine::HttpResponse& response) {
    if (!response.transportOk) return response.error;
    return fmt::format("HTTP status {}", response.statusCode);
}

engine::Routine<> VantorellRemoteConfig::RemoteConfigRoutine() {
    // Copied once so that the cache is read and later written under the same name, even though the
    // routine is suspended in between.
    const std::string gameId = VantorellConfig::gameId();
    const std::string version = engine::Application::version();
    // Comes before the first wait, so the game has usable settings while the requests are under
    // way and after a failed fetch.
    LoadLocalGameConfig(gameId, version);

    // The first request carries the app token; its header is never logged.
    engine::HttpRequest first = Request(GetRemoteConfigUrl());
    first.headers.emplace_back("Authorization",
                               fmt::format("Bearer {}", VantorellConfig::publisher().appToken));
    // Kept for the error message, because the request is moved into Get on the next line.
    const std::string firstUrl = first.url;
    auto firstOp = engine::Http::Get(std::move(first));
    auto firstDone = [firstOp] { return firstOp->isDone(); };
    co_await engine::WaitUntil(firstDone);

    std::string firstBody;
    if (Succeeded(firstOp->response())) {
        firstBody = firstOp->response().body;
    } else {
        Log::Format(LogLevel::Error,
                    "[REMOTECONFIG] 1st remote config error: Error while fetching remote config from {}: {}",
                    firstUrl, FailureText(firstOp->response()));
    }
    RemoteConfigResponse response;
    std::string parseError;
    // A failed request and an empty answer both leave firstBody empty and take the same exit
    // below.
    const auto firstJson = firstBody.empty() ? std::nullopt : LenientJson::Parse(firstBody, parseError);
    if (!firstJson || !LenientJson::Read(*firstJson, response)) {
        Log::Error("Problem with getting 1st remote config.");
        // Failure also sets initialized; otherwise start-up, which polls it, would keep waiting.
        // The local settings stay in force.
        statics.initialized = true;
        co_return;
    }

    std::string secondBody;
    // The address comes from the server's answer, so its scheme is checked before it is fetched. A
    // refused address leaves secondBody empty and ends in the common failure branch below.
    if (!IsHttpUrl(response.url)) {
        Log::Format(
            LogLevel::Error,
            "[REMOTECONFIG] 2nd remote config error: Error while fetching remote config from {}: only http "
            "and https URLs are fetched",
            response.url);
    } else {
        // No Authorization header is added here, so the app token is not sent to whatever host the
        // first answer names.
        auto secondOp = engine::Http::Get(Request(response.url));
        auto secondDone = [secondOp] { return secondOp->isDone(); };
        co_await engine::WaitUntil(secondDone);
        if (Succeeded(secondOp->response())) {
            secondBody = secondOp->response().body;
        } else {
            Log::Format(
                LogLevel::Error,
                "[REMOTECONFIG] 2nd remote config error: Error while fetching remote config from {}: {}",
                response.url, FailureText(secondOp->response()));
        }
    }
    VantorellRemoteJSONConfig config;
    // Nothing has been applied yet at this point, so a download that cannot be parsed leaves the
    // local settings and the cache file untouched.
    if (secondBody.empty() || !ParseConfig(secondBody, config, parseError)) {
        Log::Format(LogLevel::Error, "Problem with getting 2nd remote config from URL: {}", response.url);
        statics.initialized = true;
        co_return;
    }

    ApplyConfig(config);
    statics.version = config.version;
    // These flags come from the first answer, which concerns this player, and replace the ones the
    // local configuration supplied.
    statics.debug = response.debug;
    statics.mediation_debugger = response.mediation_debugger;
    statics.gdpr = response.gdpr;
    statics.country = response.country;
    // Needs the country set just above, and must follow ApplyConfig, which can replace adsConfig
    // and would discard the overrides.
    UpdateAdTimingSettings(statics.adsConfig, VantorellManager::statics.campaign, statics.country);
    // The downloaded text is stored as received, so timings already adjusted for this country or
    // campaign do not get into the cache.
    SaveCache(ConfigName(gameId, version), secondBody);
    statics.initialized = true;
}

// On failure config keeps its old content. Valid JSON that is not an object, such as [1,2], is
// refused as well.
bool VantorellRemoteConfig::ParseConfig(std::string_view text, VantorellRemoteJSONConfig& config,
                                        std::string& error) {
    const auto json = LenientJson::Parse(text, error);
    if (!json) return false;
    if (!json->is_object()) {
        error = "the configuration is not a JSON object";
        return false;
    }
    // Clears what an earlier parse left, so old values cannot show through where the new text has
    // no such field.
    config = VantorellRemoteJSONConfig{};
    LenientJson::Read(*json, config);
    return true;
}

// A present section replaces the old one whole, with no merging by field. remoteJsonConfig is
// replaced even where sections are missing, so it mirrors the last text, while the separate
// settings hold the accumulated result.
void VantorellRemoteConfig::ApplyConfig(const VantorellRemoteJSONConfig& config) {
    statics.remoteJsonConfig = config;
    if (config.localization) VantorellLocalization::Setup(*config.localization);
    if (config.game_config) VantorellManager::statics.remoteConfig = *config.game_config;
    if (config.game_settings) statics.gameSettings = *config.game_settings;
    if (config.internals) statics.gameInternalSettings = *config.internals;
    if (config.ad_config) statics.adsConfig = *config.ad_config;
    if (config.ad_internals) statics.adsInternalSettings = *config.ad_internals;
    if (config.ads_placements) statics.adsPlacmentSettings = *config.ads_placements;
}

// The cache wins if it can be parsed; otherwise the embedded copy of the same name is tried. If
// neither serves, the method returns before ApplyConfig and the settings keep their defaults or
// earlier values.
void VantorellRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& version) {
    const std::string name = ConfigName(gameId, version);
    std::string text;
    const auto& folder = engine::Application::persistentDataPath();
    // With an error_code, exists returns false instead of throwing, so a folder that cannot be
    // inspected is treated like one without a cache.
    std::error_code ec;
    if (folder.empty() || !std::filesystem::exists(folder / name, ec)) {
        Log::Format(LogLevel::Info, "Local GameConfig for version {} not found", version);
    } else {
        std::string error;
        if (auto read = VantorellFiles::Read(folder / name, error))
            text = std::move(*read);
        else
            Log::Format(LogLevel::Error, "LoadLocalGameConfig exception: {}", error);
    }

    VantorellRemoteJSONConfig config;
    std::string error;
    bool parsed = false;
    if (!text.empty()) {
        parsed = ParseConfig(text, config, error);
        // A damaged cache is no reason to start on the defaults while the embedded copy serves.
        if (!parsed) Log::Format(LogLevel::Error, "LoadLocalGameConfig Resources exception: {}", error);
    }
    // Reached with no cache, an unreadable or empty one, or one that failed to parse.
    if (!parsed) {
        const auto embedded = VantorellEmbeddedResources::Find(name);
        if (!embedded || embedded->empty()) {
            Log::Format(LogLevel::Info, "Embedded GameConfig for version {} not found", version);
            return;
        }
        if (!ParseConfig(*embedded, config, error)) {
            Log::Format(LogLevel::Error, "LoadLocalGameConfig Resources exception: {}", error);
            return;
        }
    }

    ApplyConfig(config);
    statics.debug = config.debug;
    statics.mediation_debugger = config.mediation_debugger;
    // Here gdpr is text with three outcomes: absent means false, a readable value is taken, and
    // anything else is logged and leaves the current flag alone.
    if (!config.gdpr) {
        statics.gdpr = false;
    } else if (const auto gdpr = LenientJson::ParseBool(*config.gdpr)) {
        statics.gdpr = *gdpr;
    } else {
        Log::Format(LogLevel::Error,
                    "LoadLocalGameConfig Resources exception: gdpr \"{}\" is neither \"true\" nor \"false\"",
                    *config.gdpr);
    }
}

// Failures are only logged, since this run already has its settings in memory; the next start then
// uses an older cache or the embedded copy.
void VantorellRemoteConfig::SaveCache(const std::string& name, const std::string& text) {
    const auto& folder = engine::Application::persistentDataPath();
    if (folder.empty()) {
        Log::Warning("Save exception: no data folder is set; the remote config is not cached");
        return;
    }
    std::string error;
    if (!VantorellFiles::Write(folder / name, text, error))
        Log::Format(LogLevel::Error, "Save exception: {}", error);
}

// Copies only values that are present: an override with just after_start = 20 changes 30 to 20 and
// leaves between_interstitial at 35.
void VantorellRemoteConfig::ApplyTiming(VantorellAdsConfig& config, const VantorellAdsTimingConfig& timing) {
    if (timing.after_first_start) config.after_first_start = *timing.after_first_start;
    if (timing.after_start) config.after_start = *timing.after_start;
    if (timing.after_rewarded) config.after_rewarded = *timing.after_rewarded;
    if (timing.between_interstitial) config.between_interstitial = *timing.between_interstitial;
}

// Entries are searched in list order and the first match ends the search. Countries precede
// campaigns only within one entry: if entry 0 has the keyword "summer" and entry 1 lists "DE", a
// player from "DE" with campaign "summer_1" gets entry 0.
void VantorellRemoteConfig::UpdateAdTimingSettings(VantorellAdsConfig& config,
                                                   std::string_view searchInCampaign,
                                                   std::string_view adsGameCountry) {
    if (!config.additional_time_settings) return;
    for (const auto& entry : *config.additional_time_settings) {
        for (const auto& [tierName, tier] : entry.Countries) {
            // The country code is compared exactly, so "de" does not match "DE", unlike the
            // campaign keywords.
            if (std::ranges::find(tier.Countries, adsGameCountry) != tier.Countries.end()) {
                const VantorellAdsTimingConfig timing = tier.Settings;
                ApplyTiming(config, timing);
                return;
            }
        }
        for (const auto& [keyword, campaignTiming] : entry.Campaigns) {
            if (ContainsIgnoreCase(searchInCampaign, keyword)) {
                const VantorellAdsTimingConfig timing = campaignTiming;
                ApplyTiming(config, timing);
                return;
            }
        }
    }
}

// With version settings on, a text of "False" hides the banner even if banner_enabled is true; a
// text that is neither true nor false falls through to banner_enabled.
bool VantorellRemoteConfig::GetBannerSettings() {
    if (statics.gameInternalSettings.use_banner_version_settings)
        if (const auto versioned = statics.adsInternalSettings.banner_enable()) return *versioned;
    return statics.gameInternalSettings.banner_enabled;
}

// Combines the feature switch with the player's gdpr flag; no stored consent answer is consulted
// here.
bool VantorellRemoteConfig::IsNotUserConsentSet() {
    return statics.gameInternalSettings.gdpr_enabled && statics.gdpr;
}

bool VantorellRemoteConfig::IsGdprEnabled() {
    return statics.gameInternalSettings.gdpr_enabled;
}

bool VantorellRemoteConfig::IsGdprForEurope() {
    return statics.gdpr;
}

}  // namespace vantorell
