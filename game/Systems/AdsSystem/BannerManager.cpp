/*
 * Asks the SDK for a banner in Initialize once the level index has reached the threshold: at 10,
 * index 9 shows none.
 */
#include "game/Systems/AdsSystem/BannerManager.h"

#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "sdk/Vantorell/Vantorell.h"

namespace catnook {

void BannerManager::Construct(ProggressionManager* progression) {
    proggressionManager = progression;
}

void BannerManager::Initialize() {
    if (proggressionManager->CurrentSumLevelIndex() >= showBannerAfterLevel)
        vantorell::Vantorell::ShowBanner();
}

}  // namespace catnook
