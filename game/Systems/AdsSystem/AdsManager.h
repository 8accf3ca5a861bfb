#pragma once
// Interstitial and rewarded requests from gameplay and menus, with the game's level threshold.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace catnook {

class GlobalCanvas;
class ProggressionManager;

class AdsManager : public engine::Component {
public:
    int showInterstitialAfterLevel = 10;
    engine::Sink<> OnInterstitialEnd{onInterstitialEnd_};

    void Construct(ProggressionManager* proggressionManager, GlobalCanvas* globalCanvas);

    // May show an interstitial; returns at once.
    void ShowInterstitial(const std::string& placement);
    // Calls back exactly once: true when the reward was earned.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback);

protected:
    void OnDestroy() override;

private:
    // The game clock stands still while a full-screen ad is up.
    void OnFullScreenAd(bool up);

    engine::Event<> onInterstitialEnd_;
    engine::Subscription fullScreenAd_;
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr float kDuckDb = 20;
    float timeScaleBeforeAd_ = 1.0f;
    float musicBeforeAd_ = 0;
    bool musicDucked_ = false;
    bool pausedForAd_ = false;

    ProggressionManager* proggressionManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
};

}  // namespace catnook
