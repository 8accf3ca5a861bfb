#include "sdk/Vantorell/Ads/VantorellAds.h"

#include "engine/core/Log.h"

namespace vantorell {

void VantorellAds::Init() {
    engine::Log::Debug("Vantorell: ads started (no mediation SDK: nothing loads)");
}

void VantorellAds::ShowBanner() {
    engine::Log::Debug("Vantorell: ShowBanner");
}

void VantorellAds::HideBanner() {
    engine::Log::Debug("Vantorell: HideBanner");
}

void VantorellAds::StopBannerAutoRefresh() {}

void VantorellAds::StartBannerAutoRefresh() {}

bool VantorellAds::InterstitialAvailable(const std::string&) {
    return false;
}

bool VantorellAds::ShowInterstitial(const std::string&, std::function<void()> onClosed) {
    if (onClosed) onClosed();
    return false;
}

bool VantorellAds::RewardedAvailable(const std::string&) {
    return false;
}

void VantorellAds::ShowRewarded(const std::string&, std::function<void(bool)> onResult) {
    if (onResult) onResult(false);
}

}  // namespace vantorell
