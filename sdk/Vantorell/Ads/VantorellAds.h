#pragma once
// Interstitial, rewarded and banner ads over the ad-mediation SDK: keeps one interstitial and
// one rewarded ad loaded with a growing retry delay, paces interstitials by the remote
// configuration, runs each show and hands its result back, and reports every step as an event.
// Without a mediation SDK installed nothing ever loads, and every show calls back at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "sdk/Vantorell/Ads/VantorellMediation.h"

namespace vantorell {

class VantorellAds;

// Process-wide ads state (one SDK per process). Times are game-clock seconds since start.
struct VantorellAdsStatics {
    std::shared_ptr<VantorellMediation> mediation;
    VantorellAds* adsInstance = nullptr;
    bool started = false;
    bool adsSdkInitialized = false;
    std::string _bannerAdUnits, _interstitialAdUnits, _rewardedVideoAdUnits;
    double gameStartTime = 0;
    double timeSinceLastInterstitial = 0;
    double timeSinceLastRewarded = 0;
    bool _skipStartInterstitialAds = false;
    int interstitalCounter = 0;
    std::optional<std::vector<int>> betweenInterstitialArray;
    bool interstitialFetching = false, interstitialFetched = false;
    float interstitialFetchCount = 0;
    float fetchInterstitialDelay = 0;
    bool rewardedFetching = false, rewardedFetched = false, rewardedShowing = false;
    float rewardedFetchCount = 0;
    float fetchRewardDelay = 0;
    float timeBetweenFetch = 35;
    bool rewarded = false;
    std::function<void()> CloseInterstitialCallback;
    std::function<void(bool)> ShowRewardedCallback;
    std::string interstitial_placement, rewarded_placement;
    bool bannerInitialized = false, bannerShowing = false;
    bool shouldShowBanner = false;
};

class VantorellAds : public engine::Component {
public:
    static constexpr const char* kObjectName = "[Ads]";
    static constexpr const char* kFirstInstallation = "firstInstallation";
    static constexpr const char* kTestAdUnit = "testId";
    static constexpr const char* kRevenueSource = "applovin_max_sdk";

    // The mediation SDK to speak to; installed by the platform before the SDK starts.
    static void SetMediation(std::shared_ptr<VantorellMediation> mediation);
    static VantorellMediation* mediation() { return statics.mediation.get(); }

    static void Init();

    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();

    static bool InterstitialAvailable(const std::string& placement);
    static bool InterstitialReady();
    // Calls onClosed exactly once: when the interstitial closes, or at once if none is shown.
    static bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed);
    static bool RewardedAvailable(const std::string& placement);
    // Calls back exactly once with whether the reward was earned.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult);

    // The pacing rules alone: whether an interstitial may be shown for the placement now.
    static bool ShouldShowinterstitial(const std::string& placement);
    // An ads_placements entry for the placement with any status but "on" switches it off.
    static bool PlacementEnabled(const std::string& placement);
    // The start window in force: after_first_start on a device that never passed it, else after_start.
    static double StartWindow();

    // An interstitial or rewarded ad is on screen (shown and not yet closed).
    static bool FullScreenAdShowing();
    // Raised with true when a full-screen ad (app-open included) goes up, false when it goes.
    static engine::Sink<bool> OnFullScreenAd() { return onFullScreenAd.sink(); }
    // The app-open ads report theirs here, so the event has one raiser.
    static void AppOpenAdUp(bool up) { onFullScreenAd.Invoke(up); }

    // Attribution and, when switched on, the native analytics wrapper hear of every paid impression.
    static void ReportRevenue(VantorellAdFormat format, const VantorellAdInfo& ad);

    static inline VantorellAdsStatics statics{};
    static void ResetStatics() { statics = VantorellAdsStatics{}; }

protected:
    void Update() override;
    void OnDestroy() override;

public:
    // The pacing clock, in seconds: the game clock, which stands still while an ad is up.
    static double Now();

private:
    static inline engine::Event<bool> onFullScreenAd;
    engine::Routine<> StartRoutine();
    engine::Routine<> InterstitialLoadLoop();
    engine::Routine<> RewardedLoadLoop();
    engine::Routine<> BannerShowRoutine();
    static void FetchInterstitial();
    static void FetchRewarded();
    static void PassStartWindow();
    void SetUpInterstitials();
    void SetUpRewarded();
    void SetUpBanner();
    void OnLoaded(VantorellAdFormat format, const VantorellAdInfo& ad, const VantorellWaterfall& waterfall);
    void OnLoadFailed(VantorellAdFormat format, const VantorellAdError& error,
                      const VantorellWaterfall& waterfall);
    void OnDisplayed(VantorellAdFormat format, const VantorellAdInfo& ad);
    void OnHidden(VantorellAdFormat format, const VantorellAdInfo& ad);
    void OnDisplayFailed(VantorellAdFormat format);
    void OnRevenuePaid(VantorellAdFormat format, const VantorellAdInfo& ad);
    void OnClicked(VantorellAdFormat format, const VantorellAdInfo& ad);

    std::vector<engine::Subscription> subscriptions_;
    bool interstitialsSetUp_ = false, rewardedSetUp_ = false, bannerSetUp_ = false;
};

}  // namespace vantorell
