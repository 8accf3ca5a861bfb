#include "game/Systems/AdsSystem/AdsManager.h"

#include "engine/core/Log.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "sdk/Vantorell/Vantorell.h"
#include "engine/object/Guarded.h"

namespace catnook {

void AdsManager::Construct(ProggressionManager* progression, GlobalCanvas* canvas) {
    proggressionManager = progression;
    globalCanvas = canvas;
}

void AdsManager::ShowInterstitial(const std::string& placement) {
    using vantorell::Vantorell;
    if (!Vantorell::InterstitialAvailable(placement)) return;
    if (proggressionManager->CurrentSumLevelIndex() < showInterstitialAfterLevel) return;
    Vantorell::ShowInterstitial(placement, engine::Guarded(this, onInterstitialEnd_.Snapshot()));
}

void AdsManager::ShowRewarded(const std::string& placement, std::function<void(bool)> callback) {
    using vantorell::Vantorell;
    if (Vantorell::RewardedAvailable(placement)) {
        Vantorell::ShowRewarded(placement, std::move(callback));
        return;
    }
    // The floating warning joins when the overlay's messages are built; the log says it now.
    engine::Log::Warning("No ads available!");
    if (callback) callback(false);
}

}  // namespace catnook
