#pragma once
// The SDK's static facade: the only SDK entry the game calls. Events sent before the SDK has
// finished starting are dropped.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/Vantorell/Localization/VantorellLanguages.h"
#include "sdk/Vantorell/RemoteConfig/RemoteGameConfig.h"

namespace engine {
class Resources;
}

namespace vantorell {

class Vantorell {
public:
    // The SDK's own prefabs (the consent popup), registered with the game's before it starts.
    static void RegisterResources(engine::Resources& resources);
    static void Init();

    // With the saved level and stage.
    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement);
    static void SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement);

    // Remembers the level (saved) and marks a level as running.
    static void LevelStart(int level, const std::string& context);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    // Remembers the stage (saved).
    static void StageStart(int level, int stage, const std::string& context);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);

    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);

    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();
    static bool ShowInterstitial(const std::string& placement);
    // Calls onInterstitialCallback exactly once: when the interstitial closes, or at once if
    // none is shown.
    static bool ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback);
    static bool InterstitialAvailable(const std::string& placement);
    static bool RewardedAvailable(const std::string& placement);
    // rew_pre when a rewarded ad is available for the placement, else rew_nofill.
    static void RewardedButtonActive(const std::string& placement);
    // Calls back exactly once with whether the reward was earned.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);
    // True when a full-screen ad goes up, false when it has gone: the game pauses meanwhile.
    static engine::Sink<bool> OnFullScreenAd();
    // Whether an interstitial or rewarded ad is up now.
    static bool FullScreenAdShowing();

    // The publisher server's Unix time, or -1; blocks for at most about 3 seconds.
    static int GetServerTime();
    static void ShowRatePopup();
    // The consent popup, or the ad network's consent form where the player's region needs it.
    static void ShowGDPRPopup();
    // Reports how long the game took to reach its menu; only the first call in a process.
    static void LogGameLoadTime();
    static void CrashlyticsCustomKey(const std::string& key, const std::string& value);

    // The SDK's localization table: the configuration's texts, and the app's own shipped beside
    // them (key → language → text), which no configuration clears.
    static void SetShippedTexts(std::map<std::string, std::map<VantorellLanguages, std::string>> rows);
    // The text of a key in the current language, or nothing when the table lacks the key.
    static std::optional<std::string> GetLocalizedText(const std::string& key,
                                                       const std::optional<std::string>& val1 = {},
                                                       const std::optional<std::string>& val2 = {},
                                                       const std::optional<std::string>& val3 = {},
                                                       const std::optional<std::string>& val4 = {},
                                                       const std::optional<std::string>& val5 = {});
    static void OverrideLanguage(VantorellLanguages language);
    // The device's language, as the platform numbers it.
    static VantorellLanguages SystemLanguage();
    // After each configuration's table is set up: the language is the device's again.
    static engine::Sink<> OnLocalizationSetup();

    static bool initialized();
    static const std::string& appVersion();
    static const RemoteGameConfig& remoteConfig();
    static bool debug();
};

}  // namespace vantorell
