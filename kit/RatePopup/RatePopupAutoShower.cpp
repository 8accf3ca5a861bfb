/*
 * Creates a persistent object that waits out a delay, then a hold set by the app, before asking
 * RatePopupController for the popup. The object destroys itself on the controller's shown event,
 * so a popup shown earlier from elsewhere removes it too.
 */
#include "kit/RatePopup/RatePopupAutoShower.h"

#include "engine/core/ProcessState.h"
#include "engine/object/GameObject.h"
#include "kit/RatePopup/RatePopupController.h"

namespace kit {

namespace {
std::function<bool()>& Hold() {
    static std::function<bool()> busy;
    return busy;
}
const bool registered = engine::ProcessState::Register(engine::ProcessState::Layer::Kit, [] { Hold() = {}; });
}  // namespace

void RatePopupAutoShower::HoldWhile(std::function<bool()> busy) {
    Hold() = std::move(busy);
}

void RatePopupAutoShower::Initialize() {
    if (RatePopupController::IsRatePopupShown()) return;
    auto& object = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(&object);
    object.AddComponent<RatePopupAutoShower>();
}

void RatePopupAutoShower::OnEnable() {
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
    // An empty hold counts as not busy. It is looked up anew on each check, so one set during the
    // delay still applies.
    co_await engine::WaitUntil([] { return !Hold() || !Hold()(); });
    RatePopupController::ShowRatePopup();
}

}  // namespace kit
