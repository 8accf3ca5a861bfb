#pragma once
// Interstitial, rewarded and banner ads. Until the ad-mediation SDK is wired in, nothing ever
// loads: no ad is available, and every show calls back at once, as it does when nothing is
// loaded.

#include <functional>
#include <string>

namespace vantorell {

class VantorellAds {
public:
    static void Init();

    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();

    static bool InterstitialAvailable(const std::string& placement);
    // Calls onClosed exactly once: when the interstitial closes, or at once if none is shown.
    static bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed);
    static bool RewardedAvailable(const std::string& placement);
    // Calls back exactly once with whether the reward was earned.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult);
};

}  // namespace vantorell
