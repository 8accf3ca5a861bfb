#pragma once
// Counts finds made in quick succession: each find adds one and restarts the quiet-time wait;
// the wait running out, or a miss, sets the counter back to 0. Nothing else depends on it.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace catnook {

class FindManager;

class ComboManager : public engine::Component {
public:
    float comboLifetime = 5;
    engine::Sink<> OnComboChanged{onComboChanged_};

    void Construct(FindManager* findManager);
    void Initialize();
    void ProcessOnFinded();
    void ProcessOnMissClick();
    engine::Routine<> ComboLifetimeRoutine();
    std::int32_t CurrentCombo() const { return currentCombo; }

    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    engine::Event<> onComboChanged_;

    FindManager* findManager = nullptr;
    std::int32_t currentCombo = 0;
    engine::RoutineHandle comboLifetimeRoutine;
    engine::Subscription findSubscription;
    engine::Subscription missSubscription;
};

}  // namespace catnook
