/*
 * Passes ad requests to the ad SDK when an ad is available, and stops the game clock and lowers
 * the music while a full-screen ad is up. Construct subscribes to the SDK's event, and
 * OnFullScreenAd saves the clock and music values on the way in and puts them back on the way out.
 */
#include "game/Systems/AdsSystem/AdsManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/Guarded.h"
#include "engine/time/Time.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "sdk/Vantorell/Vantorell.h"

namespace catnook {

void AdsManager::Construct(ProggressionManager* progression, GlobalCanvas* canvas) {
    proggressionManager = progression;
    globalCanvas = canvas;
    fullScreenAd_ = vantorell::Vantorell::OnFullScreenAd().Subscribe([this](bool up) { OnFullScreenAd(up); });
}

void AdsManager::OnFullScreenAd(bool up) {
    // A repeated report of the same state is dropped. A second "up" would save the time scale
    // already set to 0, and the game would stay frozen after the ad.
    if (up == pausedForAd_) return;
    pausedForAd_ = up;
    auto& mixer = engine::Engine::Current().mixer();
    if (up) {
        timeScaleBeforeAd_ = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
        // The music ducks under the ad and comes back as it was.
        musicDucked_ = mixer.GetFloat(kMusicVolume, musicBeforeAd_) &&
                       mixer.SetFloat(kMusicVolume, musicBeforeAd_ - kDuckDb);
    } else {
        engine::Time::SetTimeScale(timeScaleBeforeAd_);
        // Only a duck that was both read and set is undone: a level of -5 went to -25 and returns
        // to -5.
        if (std::exchange(musicDucked_, false)) mixer.SetFloat(kMusicVolume, musicBeforeAd_);
    }
}

void AdsManager::OnDestroy() {
    fullScreenAd_.Reset();
    if (pausedForAd_) engine::Time::SetTimeScale(timeScaleBeforeAd_);
}

void AdsManager::ShowInterstitial(const std::string& placement) {
    using vantorell::Vantorell;
    if (!Vantorell::InterstitialAvailable(placement)) return;
    // With a threshold of 10, index 9 is refused and index 10 goes on. Neither early return raises
    // OnInterstitialEnd.
    if (proggressionManager->CurrentSumLevelIndex() < showInterstitialAfterLevel) return;
    Vantorell::ShowInterstitial(placement, engine::Guarded(this, onInterstitialEnd_.Snapshot()));
}

void AdsManager::ShowRewarded(const std::string& placement, std::function<void(bool)> callback) {
    using vantorell::Vantorell;
    if (Vantorell::RewardedAvailable(placement)) {
        Vantorell::ShowRewarded(placement, std::move(callback));
        return;
    }
    engine::Log::Warning("No ads available!");
    if (globalCanvas && globalCanvas->FloatingUI())
        globalCanvas->FloatingUI()->AnimateWarning("No ads available!");
    // The refusal is delivered before ShowRewarded returns, so callers must be ready for the
    // callback inside their own call.
    if (callback) callback(false);
}

}  // namespace catnook
