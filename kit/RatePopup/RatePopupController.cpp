/*
 * Guards a replaceable provider with a flag in the preferences: ShowRatePopup checks both, lets
 * the provider show, stores the flag and then tells subscribers.
 */
#include "kit/RatePopup/RatePopupController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kit/RatePopup/AndroidCustomRatePopupProvider.h"

namespace kit {

void RatePopupController::Initialize() {
    statics.ratePopupProvider = std::make_shared<AndroidCustomRatePopupProvider>();
}

void RatePopupController::SetProvider(std::shared_ptr<IRatePopupProvider> provider) {
    statics.ratePopupProvider = std::move(provider);
}

bool RatePopupController::IsRatePopupShown() {
    // A missing key reads as 0, so a fresh install counts as not shown.
    return engine::PlayerPrefs::GetInt(RatePopupShownKey, 0) == 1;
}

void RatePopupController::ShowRatePopup() {
    if (!statics.ratePopupProvider || IsRatePopupShown()) return;
    engine::Log::Info("RatePopup: Showing Rate Popup window...");
    statics.ratePopupProvider->ShowRatePopup();
    // Stored before the event is raised, so a subscriber that asks IsRatePopupShown already gets
    // true.
    engine::PlayerPrefs::SetInt(RatePopupShownKey, 1);
    engine::PlayerPrefs::Save();
    onRatePopupShown.Invoke();
}

namespace {
// The reset drops only the provider; the stored flag and the event's subscribers stay.
[[maybe_unused]] const bool kStaticsRegistered = engine::ProcessState::Register(
    engine::ProcessState::Layer::Kit, [] { RatePopupController::ResetStatics(); });
}  // namespace

}  // namespace kit
