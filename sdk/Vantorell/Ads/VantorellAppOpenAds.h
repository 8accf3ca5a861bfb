#pragma once
// App-open ads: once at start, on return from the background (at most once per configured
// delay) and right after an interstitial closes, each switched by game_config. One ad is kept
// loading with exponential back-off; none shows while an interstitial or rewarded ad is up.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "sdk/Vantorell/Ads/VantorellMediation.h"

namespace vantorell {

class VantorellAppOpenAds : public engine::Component {
public:
    static constexpr const char* kObjectName = "[VantorellAppOpenAds]";
    // How long the start ad may take to load before the start step gives it up, in seconds.
    static constexpr int kWatchdogAttempts = 3;

    // Creates the persistent object once; later calls do nothing.
    static void Initialize();
    static inline VantorellAppOpenAds* instance = nullptr;
    static inline bool AppOpenAdShownOrSkipped = false;
    static void ResetStatics() {
        instance = nullptr;
        AppOpenAdShownOrSkipped = false;
    }

    bool adsSdkInitialized = false;
    std::string appOpenAdUnits;
    bool appOpenAdsEnabled = false;
    bool appOpenAdsOnPauseEnabled = false;
    int appOpenAdsOnPauseDelay = 0;
    bool appOpenAdsAfterInterstitial = false;
    std::string appopen_placement;
    int appOpenRetryAttempt = 0;
    bool appOpenAdLoaded = false;
    double appOpenAdsOnPauseNextTime = 0;
    bool appOpenAdsCanShow = true;

    void OnApplicationPause(bool paused);
    bool TryShowAppOpenAd(const std::string& placement);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine<> StartRoutine();
    engine::Routine<> WaitAndShowAppOpenAd();
    engine::Routine<> Watchdog(std::function<bool()> condition, engine::RoutineHandle* guarded);
    engine::Routine<> RetryLoad(float seconds);
    void FetchAppOpenAd();
    void RegisterHandlers();

    engine::RoutineHandle initRoutine_, waitAndShowAppOpenAd_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace vantorell
