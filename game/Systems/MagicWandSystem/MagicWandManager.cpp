/*
 * Runs a countdown whose remaining time lives in the statics, so a new level's manager picks up
 * where the last one stopped. Construct seeds that time and must run before Initialize, which
 * starts the routine. When the time runs out, an event announces the offer; the offer then ends in
 * ProcessOnTimeEnd or in a rewarded advertisement that leads to SendWand, and both refill the
 * delay and start the next countdown.
 */
#include "game/Systems/MagicWandSystem/MagicWandManager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/time/Time.h"
#include "extensions/Random.h"
#include "game/Services/GameplayLevelContainer.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/UI/ILevelCanvas.h"
#include "game/UI/LevelCanvasVariableHolder.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook {

// Built on the first call, so it can be used during static initialisation whatever order the
// source files are initialised in.
MagicWandManager::Statics& MagicWandManager::statics() {
    static Statics s;
    return s;
}

void MagicWandManager::ResetStatics() {
    statics() = Statics{};
}

namespace {
// Nothing reads the constant; it exists because initialising it registers the reset.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Game, &MagicWandManager::ResetStatics);
}  // namespace

void MagicWandManager::Construct(ILevelCanvas* levelCanvas, ICameraController* cameraController,
                                 FindManager* findManager, GameplayLevelContainer* gameplayLevelContainer,
                                 ProggressionManager* proggressionManager, AdsManager* adsManager) {
    this->levelCanvas = levelCanvas;
    this->cameraController = cameraController;
    this->findManager = findManager;
    this->gameplayLevelContainer = gameplayLevelContainer;
    this->proggressionManager = proggressionManager;
    this->adsManager = adsManager;
    // Only the first level after start-up waits the start delay; later ones go on counting.
    auto& s = statics();
    if (!s.isSetStartDelay) {
        s.isSetStartDelay = true;
        s.currentDelayToShow = magicWandStartDelay;
    }
}

void MagicWandManager::Initialize() {
    initialized = true;
    StartCountdown();
}

void MagicWandManager::StartCountdown() {
    // Two running routines would both subtract from the shared delay and make it run at double
    // speed.
    StopRoutine(delayRoutine);
    delayRoutine = StartRoutine(DelayRoutine([this] { ProcessDelayEnd(); }));
}

int MagicWandManager::NotFoundCount() const {
    return findManager->GoalCount() - findManager->FindedCount();
}

// Both holds are checked again on each pass, so the countdown pauses whenever either applies. The
// loop also runs at exactly 0: with a delay of 60 and frames of 0.5 s, 120 passes reach 0 and the
// 121st goes below it and ends the loop.
engine::Routine<> MagicWandManager::DelayRoutine(std::function<void()> callback) {
    auto& s = statics();
    while (s.currentDelayToShow >= 0) {
        co_await engine::WaitWhile(
            [this] { return proggressionManager->CurrentSumLevelIndex() < magicWandOpenAtLevel; });
        co_await engine::WaitWhile([this] { return NotFoundCount() < magicWandShowWhenNotFounded; });
        // Takes off one frame's time per pass, so time spent held in the waits above is not
        // counted.
        s.currentDelayToShow -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    callback();
}

void MagicWandManager::ProcessDelayEnd() {
    // Too few cats left for a wand: no offer, and none for the rest of this level.
    if (NotFoundCount() > magicWandMinMaxFindCount.x) onShowDelayEnd_.Invoke();
    // Refilled even when no offer was made: left below 0, the delay would end the next countdown
    // at once.
    statics().currentDelayToShow = magicWandDelay;
}

void MagicWandManager::ProcessOnTimeEnd() {
    onButtonActiveTimeEnd_.Invoke();
    statics().currentDelayToShow = magicWandDelay;
    StartCountdown();
}

void MagicWandManager::ProcessOnRVButtonClick() {
    // The advertisement may close after the level scene is gone.
    adsManager->ShowRewarded(vantorell::VantorellConfig::REW_MAGIC_WAND,
                             engine::Guarded(this, [this](bool rewarded) {
                                 if (rewarded) SendWand();
                             }));
}

void MagicWandManager::SendWand() {
    glm::vec3 start{0.0f};
    // Without a camera the wand starts at the world origin.
    if (auto* camera = cameraController->MainCamera()) {
        auto* variables = levelCanvas ? levelCanvas->Variables() : nullptr;
        const glm::vec3 screen = variables ? variables->WandButtonScreenPos() : glm::vec3{0.0f};
        start = camera->ScreenToWorldPoint(screen);
    }
    // Keeps the wand on the z = 0 plane, whatever depth the conversion returned.
    start.z = 0;
    auto* object =
        engine::Engine::Current().pool().Spawn(magicWandPrefab, start, glm::quat(1, 0, 0, 0), &gameObject());
    auto* wand = object ? object->GetComponent<MagicWand>() : nullptr;
    if (!wand || !gameplayLevelContainer->Container) {
        engine::Log::Format(engine::LogLevel::Error, "Magic wand: no wand from prefab '{}'", magicWandPrefab);
        return;
    }
    // Must come before Initialize, whose work uses the camera and find manager that injection
    // hands over.
    object->InjectHierarchy(*gameplayLevelContainer->Container);
    // With 3 and 5 this gives 3 or 4, and an offer needs at least 4 unfound cats.
    wand->SetMaxFindCount(extensions::Random::Range(magicWandMinMaxFindCount.x, magicWandMinMaxFindCount.y));
    // Subscribed before Initialize starts the work, so the wand's end cannot be missed.
    wandEnds[wand] =
        wand->OnWorkEnd.Subscribe([object] { engine::Engine::Current().pool().Despawn(object); });
    wand->Initialize();
    ++wandUses_;
    onWandActivate_.Invoke();
    statics().currentDelayToShow = magicWandDelay;
    StartCountdown();
}

}  // namespace catnook
