#pragma once
// The SDK's static facade: the only SDK entry the game calls. Until advertisements are built,
// nothing is ever available and every show calls back at once, as the SDK does when nothing is
// loaded.

#include <functional>
#include <string>

namespace vantorell {

class Vantorell {
public:
    static void ShowBanner();
    static void HideBanner();
    static bool InterstitialAvailable(const std::string& placement);
    // Calls onEnd exactly once: when the interstitial closes, or at once if none is shown.
    static void ShowInterstitial(const std::string& placement, std::function<void()> onEnd);
    static bool RewardedAvailable(const std::string& placement);
    // Calls back exactly once with whether the reward was earned.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult);

    static void LevelStart(int level, const std::string& extra);
    static void LevelComplete(int level, const std::string& extra);
    static void LevelFail(int level, const std::string& extra);
    // Reports how long the game took to reach its menu.
    static void LogGameLoadTime();
};

}  // namespace vantorell
