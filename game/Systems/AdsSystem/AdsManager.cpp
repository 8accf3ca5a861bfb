#include "game/Systems/AdsSystem/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/object/Guarded.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "sdk/Vantorell/Vantorell.h"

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
    engine::Log::Warning("No ads available!");
    if (globalCanvas && globalCanvas->FloatingUI())
        globalCanvas->FloatingUI()->AnimateWarning("No ads available!");
    if (callback) callback(false);
}

}  // namespace catnook
