/*
 * Forwards the game's calls to the SDK's managers and keeps the small amount of state that ties
 * them together. Starting a level or stage stores its number in VantorellManager's saved settings,
 * and currency and promo events later read their level and stage from there. Completing a level
 * also compares it with the remotely configured end levels to decide on extra Adjust and Firebase
 * reports. Advertising, consent and localization calls are passed on almost unchanged.
 */
#include "sdk/Vantorell/Vantorell.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "sdk/Vantorell/Adjust/VantorellAdjust.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/Consent/GdprPopup.h"
#include "sdk/Vantorell/Events/VantorellEventNames.h"
#include "sdk/Vantorell/Events/VantorellPayloads.h"
#include "sdk/Vantorell/Localization/VantorellLocalization.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteConfig.h"
#include "sdk/Vantorell/Server/VantorellServerManager.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "sdk/Vantorell/VantorellPlatformManager.h"

namespace vantorell {

using Names = VantorellEventNames;

namespace {
// Returns a reference to the live settings, not a copy, so a level or stage stored by LevelStart
// or StageStart shows up in the very next event.
const VantorellSavedSettings& Saved() {
    return VantorellManager::statics.vantorellSavedSettings;
}

void SendCurrency(const char* eventName, int amount, int total, const std::string& place) {
    VantorellManager::SendEvent(eventName, Saved().level, Saved().stage,
                                VantorellPayloads::Currency(amount, total, place));
}

// Calls VantorellPlatformManager directly, whereas SendCurrency and the level events go through
// VantorellManager::SendEvent. A change made there does not reach promo events by this path.
void SendPromo(const char* eventName, const std::string& promoTargetAppName, const std::string& placement) {
    VantorellPlatformManager::SendEvent(eventName, Saved().level, Saved().stage,
                                        VantorellPayloads::Promo(promoTargetAppName), "", placement, "", "",
                                        0, true);
}
}  // namespace

// Hands over the function that builds the popup, not a built prefab. It has to run before the
// popup is looked up by kResourceName.
void Vantorell::RegisterResources(engine::Resources& resources) {
    resources.RegisterPrefab(GdprPopup::kResourceName, GdprPopup::BuildPrefab);
}

void Vantorell::Init() {
    VantorellManager::Init();
}

void Vantorell::SendEvent(const std::string& eventName, const std::string& context) {
    VantorellManager::SendEvent(eventName, context);
}

void Vantorell::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    VantorellManager::SendEvent(eventName, level, stage, context);
}

void Vantorell::SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement) {
    SendPromo(Names::PROMO_SHOW, promoTargetAppName, placement);
}

void Vantorell::SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement) {
    SendPromo(Names::PROMO_CLICK, promoTargetAppName, placement);
}

void Vantorell::LevelStart(int level, const std::string& context) {
    auto& s = VantorellManager::statics;
    // Set before anything else, so a crash in the rest of the start is already reported with the
    // new level.
    VantorellPlatformManager::CrashlyticsCustomKey("level_start", std::to_string(level));
    VantorellManager::SendEvent(Names::LEVEL_START, level, 0, context);
    // Change the value in memory first, then save: SaveSettings takes no argument and can only
    // write what the settings hold by then. The event above does not depend on this, as it gets
    // its level from the parameter.
    s.vantorellSavedSettings.level = level;
    VantorellManager::SaveSettings();
    s._level_started = true;
}

// Leaves the saved level alone, so currency and promo events sent between levels still carry the
// level just finished, until the next LevelStart.
void Vantorell::LevelComplete(int level, const std::string& context) {
    VantorellManager::SendEvent(Names::LEVEL_COMPLETE, level, 0, context);
    VantorellManager::statics._level_started = false;
    const auto& settings = VantorellRemoteConfig::statics.gameSettings;
    // With adjust_level_end at 10 and a token set, completing level 10 reports, while 9 and 11 do
    // not. The check above zero keeps the default of -1 from matching even if a caller passes -1.
    // Nothing here remembers an earlier report, so completing level 10 again sends another.
    if (level == settings.adjust_level_end && settings.adjust_level_end > 0 &&
        !settings.adjust_level_end_token.empty())
        VantorellAdjust::TrackEvent(settings.adjust_level_end_token, "level", std::to_string(level));
    // Independent of the Adjust check: if both settings name the same level, both reports go out.
    // This one needs no token.
    if (level == settings.firebase_level_end && settings.firebase_level_end > 0)
        VantorellPlatformManager::FirebaseLevelEnd(level);
}

// Ends the running level like LevelComplete, but without the end-level reports, which count
// completed levels only.
void Vantorell::LevelFail(int level, const std::string& context) {
    VantorellManager::SendEvent(Names::LEVEL_FAIL, level, 0, context);
    VantorellManager::statics._level_started = false;
}

void Vantorell::StageStart(int level, int stage, const std::string& context) {
    VantorellManager::SendEvent(Names::STAGE_START, level, stage, context);
    // Only the stage is saved. The level parameter goes into the event alone, so later currency
    // events keep the level stored by LevelStart.
    VantorellManager::statics.vantorellSavedSettings.stage = stage;
    VantorellManager::SaveSettings();
}

// The saved stage stays as it is, so events that read it keep this stage until the next
// StageStart.
void Vantorell::StageComplete(int level, int stage, const std::string& context) {
    VantorellManager::SendEvent(Names::STAGE_COMPLETE, level, stage, context);
}

void Vantorell::StageFail(int level, int stage, const std::string& context) {
    VantorellManager::SendEvent(Names::STAGE_FAIL, level, stage, context);
}

// Income and outcome differ only in the event name. The amount is passed on as given, with no sign
// change.
void Vantorell::SoftIncome(int amount, int total, const std::string& place) {
    SendCurrency(Names::SOFT_INCOME, amount, total, place);
}

void Vantorell::SoftOutcome(int amount, int total, const std::string& place) {
    SendCurrency(Names::SOFT_OUTCOME, amount, total, place);
}

void Vantorell::HardIncome(int amount, int total, const std::string& place) {
    SendCurrency(Names::HARD_INCOME, amount, total, place);
}

void Vantorell::HardOutcome(int amount, int total, const std::string& place) {
    SendCurrency(Names::HARD_OUTCOME, amount, total, place);
}

void Vantorell::ShowBanner() {
    VantorellAds::ShowBanner();
}

void Vantorell::HideBanner() {
    VantorellAds::HideBanner();
}

void Vantorell::StopBannerAutoRefresh() {
    VantorellAds::StopBannerAutoRefresh();
}

void Vantorell::StartBannerAutoRefresh() {
    VantorellAds::StartBannerAutoRefresh();
}

bool Vantorell::ShowInterstitial(const std::string& placement) {
    return VantorellAds::ShowInterstitial(placement, nullptr);
}

bool Vantorell::ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback) {
    return VantorellAds::ShowInterstitial(placement, std::move(onInterstitialCallback));
}

bool Vantorell::InterstitialAvailable(const std::string& placement) {
    return VantorellAds::InterstitialAvailable(placement);
}

bool Vantorell::RewardedAvailable(const std::string& placement) {
    return VantorellAds::RewardedAvailable(placement);
}

void Vantorell::RewardedButtonActive(const std::string& placement) {
    // Availability is read at the moment of the call, so a later call for the same placement can
    // report REW_PRE after an earlier REW_NOFILL.
    const char* eventName = VantorellAds::RewardedAvailable(placement) ? Names::REW_PRE : Names::REW_NOFILL;
    VantorellManager::SendAdEvent(eventName, placement, placement, true);
}

void Vantorell::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
    VantorellAds::ShowRewarded(placement, std::move(onRewardedCallback));
}

engine::Sink<bool> Vantorell::OnFullScreenAd() {
    return VantorellAds::OnFullScreenAd();
}

bool Vantorell::FullScreenAdShowing() {
    return VantorellAds::FullScreenAdShowing();
}

void Vantorell::SetShippedTexts(std::map<std::string, std::map<VantorellLanguages, std::string>> rows) {
    VantorellLocalization::SetShippedTexts(std::move(rows));
}

std::optional<std::string> Vantorell::GetLocalizedText(const std::string& key,
                                                       const std::optional<std::string>& val1,
                                                       const std::optional<std::string>& val2,
                                                       const std::optional<std::string>& val3,
                                                       const std::optional<std::string>& val4,
                                                       const std::optional<std::string>& val5) {
    std::string text = VantorellManager::GetLocalizedText(key, val1, val2, val3, val4, val5);
    // The flag belongs to the lookup just made, so nothing that looks up a text may come between
    // the two lines. On a miss the returned string is dropped. An empty text with the flag unset
    // comes back as an empty string, not as nullopt.
    if (VantorellLocalization::statics.keyNotFound) return std::nullopt;
    return text;
}

void Vantorell::OverrideLanguage(VantorellLanguages language) {
    VantorellManager::OverrideLanguage(language);
}

VantorellLanguages Vantorell::SystemLanguage() {
    return VantorellLocalization::SystemLanguage();
}

engine::Sink<> Vantorell::OnLocalizationSetup() {
    return VantorellLocalization::OnSetup();
}

int Vantorell::GetServerTime() {
    return VantorellServerManager::GetServerTime();
}

void Vantorell::ShowGDPRPopup() {
    GdprPopup::ShowPopup();
}

void Vantorell::ShowRatePopup() {
    VantorellPlatformManager::ShowRatePopup();
}

void Vantorell::LogGameLoadTime() {
    auto& s = VantorellManager::statics;
    if (s.isLoadTimeAlreadySent) return;
    // Set before the start time is read, so the first call uses up the only report even when that
    // time is missing.
    s.isLoadTimeAlreadySent = true;
    const auto started = VantorellPlatformManager::GetApplicationStartTimestamp();
    std::int64_t loadSeconds = 0;
    // Both times must be in seconds: a start at 1000 and a current time of 1012 give 12. Without a
    // start time the event is still sent, with 0.
    if (started)
        loadSeconds = VantorellManager::CurrentTimestampInSeconds() - *started;
    else
        engine::Log::Error(
            "Vantorell: the application start time could not be read; load time reported as 0");
    VantorellPlatformManager::CrashlyticsCustomKey("game_start", "");
    VantorellManager::SendEvent(Names::GAME_START,
                                VantorellPayloads::GameStart(loadSeconds, s.gameStartCount));
}

void Vantorell::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    VantorellPlatformManager::CrashlyticsCustomKey(key, value);
}

bool Vantorell::initialized() {
    return VantorellManager::statics.initialized;
}

// The reference points at the manager's static string, so it shows later changes; copy it to keep
// a value.
const std::string& Vantorell::appVersion() {
    return VantorellManager::statics.appVersion;
}

const RemoteGameConfig& Vantorell::remoteConfig() {
    return VantorellManager::statics.remoteConfig;
}

// Read from the remote configuration's state, not the manager's, so it is false by default and can
// change once a server answer is applied.
bool Vantorell::debug() {
    return VantorellRemoteConfig::statics.debug;
}

}  // namespace vantorell
