/*
 * Puts one waiting object into the game and lets the controller's event end it. Initialize creates
 * it, Start begins the wait, and the show that follows, or an earlier one from elsewhere, raises
 * the event on which the object destroys itself.
 */
#include "kit/RatePopup/RatePopupAutoShower.h"

#include "engine/object/GameObject.h"
#include "kit/RatePopup/RatePopupController.h"

namespace kit {

void RatePopupAutoShower::Initialize() {
    if (RatePopupController::IsRatePopupShown()) return;
    auto& object = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(&object);
    object.AddComponent<RatePopupAutoShower>();
}

void RatePopupAutoShower::OnEnable() {
    // The handler captures this, so OnDisable drops the subscription before the component can go
    // away.
    shown_ = RatePopupController::OnRatePopupShown().Subscribe(
        [this] { engine::GameObject::Destroy(&gameObject()); });
}

void RatePopupAutoShower::OnDisable() {
    shown_.Reset();
}

void RatePopupAutoShower::Start() {
    StartRoutine(ShowAfterDelay());
}

engine::Routine<> RatePopupAutoShower::ShowAfterDelay() {
    co_await engine::WaitForSecondsRealtime(static_cast<float>(RatePopupShowDelay));
    RatePopupController::ShowRatePopup();
}

}  // namespace kit
