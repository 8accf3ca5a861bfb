#include "game/Systems/FindSystem/FindManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UIRaycast.h"
#include "extensions/Extensions.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/FindSystem/FindedAnimation.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook {

using engine::Input;

void FindManager::Construct(ILevelSceneController* levelController, ICameraController* cameraController,
                            SLS* sls, AdsManager* adsManager) {
    this->levelController = levelController;
    this->cameraController = cameraController;
    this->sls = sls;
    this->adsManager = adsManager;
    // Hierarchy order fixes the indices stored in the record, so it must not change between loads.
    allFindPoints = gameObject().GetComponentsInChildren<FindPoint>(false);
}

void FindManager::Initialize() {
    initialized = true;
    // When saving is off nothing is read either, and the restore below works from whatever
    // saveData already holds.
    if (isCanSave) sls->LoadOver(saveKey, saveData);
    RestoreFoundPoints();
    levelSubscriptions.push_back(levelController->OnWinLevel.Subscribe([this] { ProcessWinLevel(); }));
    levelSubscriptions.push_back(levelController->OnFailLevel.Subscribe([this] { ProcessFailLevel(); }));
    levelSubscriptions.push_back(levelController->OnStartLevel.Subscribe([this] { ProcessStartLevel(); }));
}

// With 5 points, a record of 3, 7, 3, 0 becomes 3, 0: 7 is out of range and the second 3 is a
// repeat. Found flags are rebuilt from the same pass, so the two agree.
void FindManager::RestoreFoundPoints() {
    auto& points = saveData.completedPoints;
    found.assign(allFindPoints.size(), false);
    // A record written for a different set of points (the scene changed) keeps what still fits,
    // and a repeated index would count one cat twice towards the win; the rest goes with the next
    // save.
    bool outOfRange = false, repeated = false;
    std::vector<std::int32_t> kept;
    for (auto index : points) {
        if (index < 0 || index >= GoalCount()) {
            outOfRange = true;
        } else if (found[static_cast<std::size_t>(index)]) {
            repeated = true;
        } else {
            found[static_cast<std::size_t>(index)] = true;
            kept.push_back(index);
        }
    }
    points = std::move(kept);
    if (outOfRange)
        engine::Log::Format(engine::LogLevel::Warning,
                            "\"{}\" holds find points this level does not have; dropping them", saveKey);
    if (repeated)
        engine::Log::Format(engine::LogLevel::Warning,
                            "\"{}\" holds repeated find points; dropping the repeats", saveKey);
    // This path only shows the result: it adds nothing to the record being walked and raises no
    // find event or ad.
    for (auto index : points) CompletePointImmediately(allFindPoints[static_cast<std::size_t>(index)]);
}

void FindManager::Update() {
    if (isCanControll)
        ProcessTap();
    else
        pressOnLevel = false;  // a press made while taps were off is no tap when they are back on
}

void FindManager::ProcessTap() {
    if (Input::GetMouseButtonDown(0)) {
        // Whether the button is still held or not: a press and its release may arrive in one frame.
        const glm::vec3 pointer = Input::mousePosition();
        pressOnLevel = engine::UIRaycast::RaycastAll({pointer.x, pointer.y}).empty();
        if (pressOnLevel) pastClickPosition = pointer;
    }
    if (extensions::Extensions::IsPointerOverUIObject()) return;
    if (!Input::GetMouseButtonUp(0)) return;
    if (!std::exchange(pressOnLevel, false)) return;
    if (glm::distance(Input::mousePosition(), pastClickPosition) > clickMaxDelta) return;

    auto* camera = cameraController ? cameraController->MainCamera() : nullptr;
    if (!camera) return;
    // The same for every point: converted once per tap.
    glm::vec3 tap = camera->ScreenToWorldPoint(TapScreenPosition());
    bool hit = false;
    const int foundBefore = FindedCount();
    levelEnded = false;
    for (std::size_t i = 0; i < allFindPoints.size(); ++i) {
        FindPoint* point = allFindPoints[i];
        if (IsCompleted(static_cast<int>(i))) {
            if (isMissClickOnCollected) continue;
            if (point->Contains(tap)) return;
            continue;
        }
        if (!point->Contains(tap)) continue;
        hit = true;
        if (point->IsInteractable) CompletePoint(point, static_cast<int>(i));
        // The last find won the level and emptied the record: what else the tap covers belongs to
        // a finished level and must not be recorded for the next one.
        if (levelEnded) return;
    }
    if (FindedCount() == foundBefore && interactiveProps && interactiveProps->TakeTap(glm::vec2(tap))) return;
    if (hit || !isCanMissClick) return;
    adsManager->ShowInterstitial(vantorell::VantorellConfig::INT_MISSCLICK_CLICK);
    onMissClick_.Invoke();
}

// A single finger on a touch screen is where the tap is; otherwise the pointer.
glm::vec3 FindManager::TapScreenPosition() const {
    if (Input::touchCount() == 1 && Input::touchSupported()) return {Input::GetTouch(0).position, 0.0f};
    return Input::mousePosition();
}

// An index outside the flags reads as not found, which also covers calls made before the flags are
// sized.
bool FindManager::IsCompleted(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < found.size() &&
           found[static_cast<std::size_t>(index)];
}

// The index must be the point's position in allFindPoints. The flag and record change before any
// event, so listeners already see the new count. With 3 points and 2 found, this find makes 3 of 3
// and raises OnAllFinded. Saving comes last: if that event ends the level, the record written is
// the emptied one.
void FindManager::CompletePoint(FindPoint* point, int index) {
    // The wand does not check whether its point is found: a second find would count a cat twice.
    if (IsCompleted(index)) return;
    found.resize(allFindPoints.size(), false);
    found[static_cast<std::size_t>(index)] = true;
    saveData.completedPoints.push_back(index);
    // The effect hides the point itself; without one the point is faded directly, so it disappears
    // either way.
    if (auto* effect = SpawnFoundEffect(*point))
        effect->Animate();
    else
        point->Hide(0.5f);
    onFinded_.Invoke();
    adsManager->ShowInterstitial(vantorell::VantorellConfig::INT_ANIMAL_CLICK);
    TryInvokeOnAllFinded();
    Save();
}

void FindManager::CompletePoint(FindPoint* point) {
    auto it = std::find(allFindPoints.begin(), allFindPoints.end(), point);
    // A pointer that is not in the list, null included, is ignored.
    if (it == allFindPoints.end()) return;
    CompletePoint(point, static_cast<int>(it - allFindPoints.begin()));
}

void FindManager::CompletePointImmediately(FindPoint* point) {
    if (auto* effect = SpawnFoundEffect(*point))
        effect->CompleteImmediately();
    else
        point->Hide(0.01f);
}

FindedAnimation* FindManager::SpawnFoundEffect(FindPoint& point) {
    auto* object = engine::Engine::Current().pool().Spawn(findedAnimationPrefab, point.transform().position(),
                                                          glm::quat(1, 0, 0, 0));
    auto* effect = object ? object->GetComponent<FindedAnimation>() : nullptr;
    // The point is bound before the caller plays the effect, because both ways of playing it hide
    // whatever findPoint refers to.
    if (effect) effect->findPoint = &point;
    return effect;
}

bool FindManager::TryInvokeOnAllFinded() {
    // Comparing counts is enough only because the record holds no repeated index. A level with no
    // points compares 0 with 0 and counts as complete.
    if (FindedCount() != GoalCount()) return false;
    onAllFinded_.Invoke();
    return true;
}

// Announces completion without marking points as found or comparing counts.
void FindManager::Complete() {
    onAllFinded_.Invoke();
}

void FindManager::EnableFindPoint(FindPoint* findPoint) {
    // This flag gates taps only; CompletePoint does not look at it, so the wand can still find a
    // disabled point.
    findPoint->IsInteractable = true;
}
void FindManager::DisableFindPoint(FindPoint* findPoint) {
    findPoint->IsInteractable = false;
}

void FindManager::EnableAllFindPoints() {
    for (auto* p : allFindPoints) p->IsInteractable = true;
}

void FindManager::DisableAllFindPoints() {
    for (auto* p : allFindPoints) p->IsInteractable = false;
}

// Points without a visible outline keep their current state; to allow hinted points alone, disable
// all of them first.
void FindManager::EnableOutlinedFindPoint() {
    for (auto* p : allFindPoints)
        if (p->IsOutlined()) p->IsInteractable = true;
}

// Returns null when no point qualifies. Squared distances rank the same as real ones, so no root
// is taken: an offset of 3, 4, 0 compares as 25. Depth counts here, unlike in a tap's hit test.
FindPoint* FindManager::Closest(glm::vec3 position, bool skipHinted) const {
    FindPoint* best = nullptr;
    float bestDistance = 0;
    for (std::size_t i = 0; i < allFindPoints.size(); ++i) {
        FindPoint* p = allFindPoints[i];
        if (IsCompleted(static_cast<int>(i)) || (skipHinted && p->IsOutlined())) continue;
        glm::vec3 d = p->transform().position() - position;
        float distance = glm::dot(d, d);
        // Strictly closer only: among equal distances the earlier point wins.
        if (!best || distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

FindPoint* FindManager::GetClossestNotFindedPoint(glm::vec3 point) const {
    return Closest(point, false);
}

FindPoint* FindManager::GetClossestNotFindedAndNotHintedPoint(glm::vec3 point) const {
    return Closest(point, true);
}

void FindManager::ProcessStartLevel() {
    isCanControll = true;
}

void FindManager::ProcessWinLevel() {
    isCanControll = false;
    levelEnded = true;
    // The stored record starts the next play afresh; the level on screen keeps its finds (the HUD
    // shows them, and they keep a late wand find from counting twice) until it unloads.
    recordEmptied = true;
    Save();
}

void FindManager::ProcessFailLevel() {
    // A failed level also ends tapping and drops its finds, so the cleanup is shared.
    ProcessWinLevel();
}

void FindManager::Save() {
    if (isCanSave) sls->Save(saveKey, recordEmptied ? SaveData{} : saveData);
}

}  // namespace catnook
