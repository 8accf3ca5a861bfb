/*
 * Turns a press of the hint button into a pointer at one cat. The stock or a watched advertisement
 * pays, ChooseHintPoint picks the cat, and ApplyHint opens what covers it, outlines it and sends
 * the camera there. The count itself lives in HintGlobalData. Construct has to run before the
 * first press, since of its pointers only levelCanvas is tested for null.
 */
#include "game/Systems/HintSystem/LevelHintManager.h"

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/UI/ILevelCanvas.h"

namespace catnook {

void LevelHintManager::Construct(HintGlobalData* hintGlobalData, FindManager* findManager,
                                 ICameraController* cameraController, ILevelCanvas* levelCanvas,
                                 AdsManager* adsManager) {
    this->hintGlobalData = hintGlobalData;
    this->findManager = findManager;
    this->cameraController = cameraController;
    this->levelCanvas = levelCanvas;
    this->adsManager = adsManager;
}

void LevelHintManager::ProccessHintButtonClick(bool withZoom) {
    if (currentHintCount() <= 0) {
        // The advertisement may close after the level scene is gone.
        adsManager->ShowRewarded(kRewardedPlacement, engine::Guarded(this, [this, withZoom](bool rewarded) {
                                     if (rewarded) ApplyHint(withZoom);
                                 }));
        // Leaves before the spending below, which would take an empty stock from 0 to -1.
        return;
    }
    ApplyHint(withZoom);
    SetCurrentHintCount(currentHintCount() - 1);
    onHintLost_.Invoke();
}

void LevelHintManager::ApplyHint(bool withZoom) {
    onApplyStart_.Invoke();
    if (auto* point = ChooseHintPoint()) {
        if (levelCanvas) levelCanvas->SetInteractable(false);
        // A cat behind a closed prop does not respond to taps, so the prop opens first.
        if (point->coveringProp) point->coveringProp->Open();
        point->ShowOutline();
        const glm::vec3 position = point->transform().position();
        if (withZoom && !cameraController->IsLookPoint(position))
            cameraController->SetZoomNormalized(kZoomNormalized, kZoomTime);
        // The callback captures only this pointer and not the component, so it does not read the
        // component's members when the glide ends.
        auto* canvas = levelCanvas;
        cameraController->LookAt(position, kGlideTime, [canvas] {
            if (canvas) canvas->SetInteractable(true);
        });
    }
    onApplyEnd_.Invoke();
}

FindPoint* LevelHintManager::ChooseHintPoint() const {
    glm::vec3 origin{0.0f};
    if (auto* camera = cameraController->MainCamera()) origin = camera->transform().position();
    // With the camera at (3, 2, -10) the search starts from (3, 2, 0).
    origin += glm::vec3{0.0f, 0.0f, 10.0f};
    if (auto* point = findManager->GetClossestNotFindedAndNotHintedPoint(origin)) return point;
    return findManager->GetClossestNotFindedPoint(origin);
}

int LevelHintManager::currentHintCount() const {
    return hintGlobalData->currentHintCount();
}

void LevelHintManager::SetCurrentHintCount(int value) {
    hintGlobalData->SetCurrentHintCount(value);
}

}  // namespace catnook
