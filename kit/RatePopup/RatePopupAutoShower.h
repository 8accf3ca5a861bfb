#pragma once
// Shows the rating window after three minutes of real time, unless it was shown on this install
// already; an app closed sooner starts the wait anew next time. The app may hold it back past the
// three minutes while something must not be covered (an ad, a screen that asks for a choice).

#include <functional>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace kit {

class RatePopupAutoShower : public engine::Component {
public:
    static constexpr int RatePopupShowDelay = 180;
    static constexpr const char* kObjectName = "[RatePopupAutoShower]";

    // The app-load hook (after the first scene): the persistent waiting object, unless shown.
    static void Initialize();
    // While this says true, a due popup waits; it shows on the first frame it says false.
    static void HoldWhile(std::function<bool()> busy);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine<> ShowAfterDelay();
    engine::Subscription shown_;
};

}  // namespace kit
