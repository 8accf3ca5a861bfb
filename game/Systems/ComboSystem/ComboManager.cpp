/*
 * Turns the find service's events into a counter that a restartable wait sets back to zero.
 */
#include "game/Systems/ComboSystem/ComboManager.h"

#include "game/Systems/FindSystem/FindManager.h"

namespace catnook {

void ComboManager::Construct(FindManager* findManager) {
    this->findManager = findManager;
}

void ComboManager::Initialize() {
    initialized = true;
    findSubscription = findManager->OnFinded.Subscribe([this] { ProcessOnFinded(); });
    missSubscription = findManager->OnMissClick.Subscribe([this] { ProcessOnMissClick(); });
}

void ComboManager::ProcessOnFinded() {
    ++currentCombo;
    onComboChanged_.Invoke();
    // The old wait must stop first, or it would end the combo early: with a lifetime of 5, finds
    // at 0 s and 4 s would reset at 5 s instead of 9 s.
    if (comboLifetimeRoutine.IsRunning()) StopRoutine(comboLifetimeRoutine);
    comboLifetimeRoutine = StartRoutine(ComboLifetimeRoutine());
}

// A miss resets at once but leaves the wait running: its end resets (and notifies) again.
void ComboManager::ProcessOnMissClick() {
    currentCombo = 0;
    onComboChanged_.Invoke();
}

engine::Routine<> ComboManager::ComboLifetimeRoutine() {
    co_await engine::WaitForSeconds(comboLifetime);
    currentCombo = 0;
    onComboChanged_.Invoke();
    comboLifetimeRoutine = {};
}

}  // namespace catnook
