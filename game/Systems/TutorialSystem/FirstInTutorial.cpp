#include "game/Systems/TutorialSystem/FirstInTutorial.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "game/Services/LevelSignals.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/MaskUI.h"
#include "game/UI/Global/TransitionUI.h"
#include "game/UI/Global/TutorialUI.h"

namespace catnook {

namespace {

// An element's laid-out height in its canvas's units. Its drawn rectangle would not do: the
// widget may be in the middle of its show animation, scaled down to nothing.
float LayoutHeight(const engine::GameObject& element) {
    // The chain up from the element; the outermost canvas is the screen, laid out from there down.
    std::vector<const engine::GameObject*> chain;
    std::size_t below = 0;
    for (const engine::GameObject* a = &element; a; a = a->parent()) {
        if (a->GetComponent<engine::Canvas>()) below = chain.size();
        chain.push_back(a);
    }
    const float scale = engine::UIRaycast::ScaleOf(element);
    glm::vec2 size =
        glm::vec2{engine::Screen::width(), engine::Screen::height()} / (scale > 0 ? scale : 1.0f);
    for (std::size_t i = below; i-- > 0;) {
        if (const auto* rect = chain[i]->rectTransform()) {
            const engine::Rect r = rect->RectIn(size);
            size = {r.width, r.height};
        }
    }
    return size.y;
}

}  // namespace

void FirstInTutorial::Construct(engine::SignalBus* signalBus, LocalSceneManager* scenes, GlobalCanvas* canvas,
                                HintGlobalData* hints, SLS* sls_, AllSettingData* settings) {
    localSceneManager = scenes;
    globalCanvas = canvas;
    hintGlobalData = hints;
    sls = sls_;
    allSettingData = settings;
    hintSignal_ = signalBus->Subscribe<LevelHintManagerSignal>(
        [this](const LevelHintManagerSignal& s) { levelHintManager = s.LevelHintManager; });
    // Only the campaign camera is driven by the tutorial; a daily level's camera is not held.
    cameraSignal_ = signalBus->Subscribe<CameraControllerSignal>([this](const CameraControllerSignal& s) {
        cameraController = dynamic_cast<GameplayLevelCameraController*>(s.CameraController);
    });
    findSignal_ = signalBus->Subscribe<FindManagerSignal>([this](const FindManagerSignal& s) {
        findManager = s.FindManager;
        WatchForWin(s.FindManager);
    });
    canvasSignal_ = signalBus->Subscribe<GameplayLevelCanvasSignal>(
        [this](const GameplayLevelCanvasSignal& s) { gameplayLevelCanvas = s.Canvas; });
}

void FirstInTutorial::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
}

void FirstInTutorial::MarkCompleted() {
    saveData.isCompleted = true;
    sls->Save(kSaveKey, saveData);
}

void FirstInTutorial::StartTutorial() {
    StartRoutine(TutorialRoutine());
}

bool FirstInTutorial::HoldsLevel() const {
    // The level guided is the one loaded: not won, not gone, not replaced by a reload of itself.
    return !won_ && guidedLevel_ && guidedLevel_ == findManager && levelHintManager && cameraController &&
           gameplayLevelCanvas;
}

void FirstInTutorial::WatchForWin(FindManager* levelFindManager) {
    if (saveData.isCompleted || tutorialScene_.empty() ||
        localSceneManager->CurrentScene().sceneName != tutorialScene_)
        return;
    // The tutorial's level won before the last step (one with too few cats to guide, or a level
    // the steps lost hold of) still completes the tutorial: the win moved progression on, and the
    // next start must open the menu.
    levelWon_ = levelFindManager->OnAllFinded.Subscribe([this] {
        won_ = true;
        Complete();
    });
}

engine::Routine<bool> FirstInTutorial::Pause(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    co_return HoldsLevel();
}

engine::Routine<bool> FirstInTutorial::Until(const bool& flag) {
    // The level is tested first: once it is gone the flag may belong to a destroyed service. A
    // reload brings new services under the same fields, so the level must also be the one the
    // wait began in.
    auto sameLevel = [this, hint = levelHintManager, camera = cameraController, find = findManager,
                      canvas = gameplayLevelCanvas] {
        return HoldsLevel() && hint == levelHintManager && camera == cameraController &&
               find == findManager && canvas == gameplayLevelCanvas;
    };
    auto doneOrLeft = [sameLevel, &flag] { return !sameLevel() || flag; };
    co_await engine::WaitUntil(doneOrLeft);
    co_return sameLevel();
}

void FirstInTutorial::ClearLevelRecords() {
    // An earlier run that ended before the last step left the level part played: its found cats
    // and lives would leave too few cats to guide. Only the level's own records go; the hint
    // stock, progression, the publisher's records and consent stay as they are.
    engine::PlayerPrefs::DeleteKey(FindManager::saveKey);
    engine::PlayerPrefs::DeleteKey(LevelLifeManager::kSaveKey);
}

void FirstInTutorial::LockLevel() {
    cameraController->CanControll(false);
    findManager->CanControll(false);
}

void FirstInTutorial::PointAtNearestCat() {
    LockLevel();
    glm::vec3 origin{0.0f};
    if (auto* camera = cameraController->MainCamera()) origin = camera->transform().position();
    origin += glm::vec3{0, 0, 10};
    FindPoint* point = findManager->GetClossestNotFindedPoint(origin);
    if (!point) {
        engine::Log::Error("The first-level tutorial has no unfound cat to point at");
        return;
    }
    const float r = 0.8f * point->radius;
    globalCanvas->TutorialUI()->ShowClickFinger(&point->transform(), {r, -r, 0}, {-1, 1, 0}, {1, 1, 1});
}

void FirstInTutorial::SpendTutorialHint(bool withZoom) {
    {
        // One write: a crash between the grant and the spend would leave the player a hint richer.
        engine::PrefsBatch stock;
        hintGlobalData->SetCurrentHintCount(hintGlobalData->currentHintCount() + 1);
        levelHintManager->ProccessHintButtonClick(withZoom);
    }
    findManager->DisableAllFindPoints();
}

void FirstInTutorial::LiftHintAboveFade(bool lifted) {
    if (!lifted) {
        if (auto* canvas = hintLift_.get()) engine::GameObject::Destroy(canvas);
        hintLift_ = {};
        return;
    }
    HintUI* hint = gameplayLevelCanvas->HintUI();
    if (!hint || !hint->content || hint->content->GetComponent<engine::Canvas>()) return;
    auto& canvas = hint->content->AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = globalCanvas->MaskUI() ? globalCanvas->MaskUI()->unmaskSortingOrder : 11;
    hintLift_ = &canvas;
}

void FirstInTutorial::HidePointers() {
    auto* ui = globalCanvas->TutorialUI();
    ui->HideClickFinger();
    ui->HideZoomFinger();
    ui->HideFade();
    LiftHintAboveFade(false);
}

engine::Routine<> FirstInTutorial::TutorialRoutine() {
    won_ = false;
    co_await Steps();
    // Whether the steps ran through or the level went early, nothing of the tutorial stays up.
    if (step_ != 0) HidePointers();
    step_ = 0;
}

engine::Routine<bool> FirstInTutorial::GuidedFind(int firstStep) {
    step_ = firstStep;
    findManager->CanControll(true);
    findManager->CanMissClick(false);
    bool found = false;
    auto finding = findManager->OnFinded.Subscribe([&found] { found = true; });
    if (!co_await Until(found)) co_return false;

    step_ = firstStep + 1;
    finding.Reset();
    globalCanvas->TutorialUI()->HideClickFinger();
    if (!co_await Pause(0.5f)) co_return false;

    step_ = firstStep + 2;
    LockLevel();
    cameraController->SetZoomNormalized(0.8f, 1);
    co_return co_await Pause(1.0f);
}

void FirstInTutorial::HideHintAndSettings() {
    if (auto* hint = gameplayLevelCanvas->HintUI()) hint->HideImmediately();
    if (auto* settingsUI = gameplayLevelCanvas->GameplaySettingsUI()) settingsUI->HideButtonImmediatelyUI();
}

engine::Routine<> FirstInTutorial::Steps() {
    ClearLevelRecords();
    auto* transition = globalCanvas->TransitionUI();
    auto* pointers = globalCanvas->TutorialUI();

    step_ = 1;
    co_await engine::WaitForSeconds(0.5f);

    step_ = 2;
    transition->ShowTransition();
    co_await engine::WaitForSeconds(0.5f);

    step_ = 3;
    const auto& settings = allSettingData->allSetting;
    if (settings.empty() || settings.front()->levels.empty()) {
        engine::Log::Error("The first-level tutorial has no first level to load");
        step_ = 0;
        co_return;
    }
    const SceneData& level = settings.front()->levels.front()->levelScene;
    tutorialScene_ = level.sceneName;
    auto operation = localSceneManager->LoadSceneAsync(level, engine::LoadSceneMode::Single);
    auto loaded = [operation] { return operation->isDone(); };
    co_await engine::WaitUntil(loaded);
    transition->HideTransition();
    guidedLevel_ = findManager;
    if (!HoldsLevel()) {
        engine::Log::Error("The first-level tutorial's level did not announce its services");
        co_return;
    }

    // The level's intro hands the controls over when it has zoomed in; the tutorial takes them
    // from there, so the intro cannot give them back in the middle of a step.
    step_ = 4;
    if (!co_await Until(findManager->isCanControll)) co_return;
    LockLevel();
    gameplayLevelCanvas->SetInteractable(false);
    HideHintAndSettings();
    if (!co_await Pause(1.0f)) co_return;

    step_ = 5;
    SpendTutorialHint(false);
    cameraController->SetZoomNormalized(0, 1);
    if (!co_await Pause(1.0f)) co_return;

    step_ = 6;
    findManager->EnableOutlinedFindPoint();
    HideHintAndSettings();
    gameplayLevelCanvas->SetInteractable(true);
    PointAtNearestCat();
    if (!co_await Pause(0.5f)) co_return;

    if (!co_await GuidedFind(7)) co_return;

    step_ = 10;
    LockLevel();
    const auto width = static_cast<float>(engine::Screen::width() / 2);
    pointers->ShowZoomFinger({width, 0.4f * static_cast<float>(engine::Screen::height()), 0}, {1, 1, 1});
    if (!co_await Pause(0.5f)) co_return;

    step_ = 11;
    cameraController->CanControll(true);
    cameraController->CanMove(false);
    cameraController->CanZoom(true);
    bool zoomed = false;
    auto zooming = cameraController->OnZoom.Subscribe([&zoomed] { zoomed = true; });
    if (!co_await Until(zoomed)) co_return;

    step_ = 12;
    zooming.Reset();
    pointers->HideZoomFinger();
    if (!co_await Pause(0.5f)) co_return;

    step_ = 13;
    SpendTutorialHint(true);
    if (!co_await Pause(1.0f)) co_return;

    step_ = 14;
    findManager->EnableOutlinedFindPoint();
    PointAtNearestCat();
    if (!co_await Pause(0.5f)) co_return;

    if (!co_await GuidedFind(15)) co_return;

    step_ = 18;
    LockLevel();
    HintUI* hint = gameplayLevelCanvas->HintUI();
    if (engine::RectTransform* button = hint ? hint->UseHintButtonTransform() : nullptr)
        pointers->ShowClickFinger(button, {0, LayoutHeight(button->gameObject()) / 2, 0}, {0, -1, 0},
                                  {1, 1, 1});
    pointers->ShowFade(true);
    LiftHintAboveFade(true);
    // A player whose stock ran out buys the hint with an advertisement, which spends nothing
    // from the stock: the hint being shown counts as used too.
    bool used = false;
    auto spent = levelHintManager->OnHintLost.Subscribe([&used] { used = true; });
    auto bought = levelHintManager->OnApplyStart.Subscribe([&used] { used = true; });
    if (hint) hint->Show();
    if (!co_await Pause(0.5f)) co_return;

    step_ = 19;
    if (!co_await Until(used)) co_return;

    step_ = 20;
    spent.Reset();
    bought.Reset();
    pointers->HideClickFinger();
    pointers->HideFade();
    LiftHintAboveFade(false);
    if (!co_await Pause(1.0f)) co_return;

    step_ = kLastStep;
    cameraController->CanControll(true);
    cameraController->CanMove(true);
    cameraController->CanZoom(true);
    findManager->EnableAllFindPoints();
    findManager->CanControll(true);
    findManager->CanMissClick(true);
    Complete();
    if (auto* settingsUI = gameplayLevelCanvas->GameplaySettingsUI()) settingsUI->ShowButtonUI();
    step_ = 0;
}

void FirstInTutorial::Complete() {
    levelWon_.Reset();
    tutorialScene_.clear();
    if (saveData.isCompleted) return;
    saveData.isCompleted = true;
    sls->Save(kSaveKey, saveData);
    onComplete_.Invoke();
}

}  // namespace catnook
