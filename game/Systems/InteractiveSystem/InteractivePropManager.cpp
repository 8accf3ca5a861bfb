/*
 * Routes a tap to a prop or, failing that, to the idle animals, and shows the look-behind tip
 * once. Initialize loads the saved flag before subscribing to the level start, so
 * ProcessStartLevel decides on the stored value.
 */
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"

#include "game/Systems/IdleSystem/IdleLife.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/GlobalCanvas.h"

namespace catnook {

void InteractivePropManager::Construct(ILevelSceneController* levelController, SLS* sls,
                                       GlobalCanvas* globalCanvas) {
    this->levelController = levelController;
    this->sls = sls;
    this->globalCanvas = globalCanvas;
}

void InteractivePropManager::Initialize() {
    if (sls) sls->LoadOver(saveKey, saveData);
    if (levelController)
        startSubscription = levelController->OnStartLevel.Subscribe([this] { ProcessStartLevel(); });
}

bool InteractivePropManager::TakeTap(glm::vec2 worldPosition) {
    // Walks backwards because later props are drawn on top; only the first hit plays.
    for (auto it = allProps.rbegin(); it != allProps.rend(); ++it) {
        if (!(*it)->Contains(worldPosition)) continue;
        ++taps_;
        (*it)->Play();
        return true;
    }
    // Startled animals use up the tap but do not add to taps_.
    return idleLife && idleLife->TakeTap(worldPosition);
}

bool InteractivePropManager::HidesCats() const {
    for (const auto* prop : allProps)
        if (!prop->cats.empty()) return true;
    return false;
}

void InteractivePropManager::ProcessStartLevel() {
    if (saveData.isShowed || !HidesCats()) return;
    auto* floating = globalCanvas ? globalCanvas->FloatingUI() : nullptr;
    // Leaves before the flag is set, so a tip that could not be shown is tried again at the next
    // level start.
    if (!floating) return;
    floating->AnimateWarning(lookBehindText);
    saveData.isShowed = true;
    if (sls) sls->Save(saveKey, saveData);
}

}  // namespace catnook
