/*
 * Runs a one-time explanation from a lost life to the tap that dismisses it. Awake reads the saved
 * flag and subscribes only if the explanation is still due. ProcessLifeLost takes control away,
 * puts up the label and the mask, and starts two routines: one shows the prompt after a delay, the
 * other waits for the tap. ProcessOnScreenClick then undoes all of this, using the view pointers
 * and the routine handle kept in the object.
 */
#include "game/Systems/LifeSystem/LevelHealthLostAnimation.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Screen.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/Global/Floating/TextFloatingView.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/MaskUI.h"
#include "game/UI/ILevelCanvas.h"
#include "game/UI/LevelCanvasVariableHolder.h"

namespace catnook {

void LevelHealthLostAnimation::Construct(SLS* sls, LevelLifeManager* levelLifeManager,
                                         FindManager* findManager, ICameraController* cameraController,
                                         GlobalCanvas* globalCanvas, ILevelCanvas* levelCanvas) {
    this->sls = sls;
    this->levelLifeManager = levelLifeManager;
    this->findManager = findManager;
    this->cameraController = cameraController;
    this->globalCanvas = globalCanvas;
    this->levelCanvas = levelCanvas;
}

void LevelHealthLostAnimation::Awake() {
    sls->LoadOver(saveKey, saveData);
    if (saveData.isShowed) return;
    lifeLostSubscription = levelLifeManager->OnLifeLost.Subscribe([this] {
        lifeLostSubscription = {};  // at most once per scene
        ProcessLifeLost();
    });
}

void LevelHealthLostAnimation::ProcessLifeLost() {
    findManager->CanControll(false);
    cameraController->CanControll(false);

    auto* variables = levelCanvas ? levelCanvas->Variables() : nullptr;
    // Without variables the label falls back to floatingUIOffset alone, (100, -50, 0) by default.
    glm::vec3 lifeText = variables ? variables->LifeTextPos() : glm::vec3{0.0f};
    auto* floating = globalCanvas->FloatingUI();
    if (floating) spawnedInfoView = floating->ShowInfoFloatingView(lifeText + floatingUIOffset, infoText);

    if (auto* mask = globalCanvas->MaskUI()) {
        // Holds the objects to be kept out of the dimming. Either can be absent, and the mask goes
        // up even with an empty list.
        std::vector<engine::GameObject*> lit;
        if (spawnedInfoView) lit.push_back(&spawnedInfoView->gameObject());
        if (variables && variables->LifeUIContent()) lit.push_back(variables->LifeUIContent());
        mask->Mask(lit);
    }

    // The handle is kept so that an early tap can cancel the prompt.
    showTextRoutine = StartRoutine(ShowTextRoutine());
    WaitClick([this] { ProcessOnScreenClick(); });
    saveData.isShowed = true;
    sls->Save(saveKey, saveData);
}

engine::Routine<> LevelHealthLostAnimation::ShowTextRoutine() {
    co_await engine::WaitForSecondsRealtime(0.3f);
    // On a 1080 by 1920 screen the prompt goes to (540, 480): the middle across, a quarter of the
    // height.
    if (auto* floating = globalCanvas->FloatingUI())
        spawnedTextView = floating->ShowTextFloatingView(
            {static_cast<float>(engine::Screen::width() / 2), engine::Screen::height() * 0.25f, 0},
            tapToContinueText, -1);
}

void LevelHealthLostAnimation::WaitClick(std::function<void()> callback) {
    StartRoutine(WaitClickRoutine(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's frame through both waits; a
// reference would dangle once WaitClick returned.
engine::Routine<> LevelHealthLostAnimation::WaitClickRoutine(std::function<void()> callback) {
    // A release in this first moment, such as that of the tap which cost the life, does not
    // dismiss the label. The wait follows game time while the prompt's follows real time: at half
    // speed the prompt comes after 0.3 real seconds, but a tap counts only after 0.6.
    co_await engine::WaitForSeconds(0.3f);
    co_await engine::WaitUntil([] { return engine::Input::GetMouseButtonUp(0); });
    if (callback) callback();
}

void LevelHealthLostAnimation::ProcessOnScreenClick() {
    // When that life was the last one the fail screen is up: taps and camera stay off for it.
    if (levelLifeManager->CurrentLife() > 0) {
        findManager->CanControll(true);
        cameraController->CanControll(true);
    }
    // A tap before the prompt appeared must not leave the prompt on screen afterwards.
    if (showTextRoutine.IsRunning()) StopRoutine(showTextRoutine);
    if (spawnedInfoView) spawnedInfoView->Hide();
    if (spawnedTextView) spawnedTextView->Hide();
    // Cleared so that a further call finds nothing to hide.
    spawnedInfoView = nullptr;
    spawnedTextView = nullptr;
    // The mask goes whatever the number of lives, so it does not stay over the fail screen.
    if (auto* mask = globalCanvas->MaskUI()) mask->Unmask();
}

}  // namespace catnook
