#pragma once
// What the campaign and daily level controllers share: their services, taps and camera switched
// together, the win screen's two seconds and the way back to the menu, the lives' fail screen
// with its revive for an advertisement, a restart of the level, and home.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SceneManagementSystem/SceneData.h"

namespace catnook {

class AdsManager;
class FailUI;
class FindManager;
class GlobalCanvas;
class ICameraController;
class LevelCanvasBase;
class LevelLifeManager;
class LocalSceneManager;
class ProggressionManager;
class SettingsManager;

class LevelControllerBase : public engine::Component, public ILevelSceneController {
public:
    // The menu scene a won or left level returns to.
    SceneData mainSceneData;

    void ProcessHomeClick();
    void ProcessWinUIHide();
    void ProcessFail();
    void ProcessFailUIWatchRvClick();

    // Set once the scope's installer initialised it.
    bool initialized = false;

protected:
    // winLoadFrom: what the menu is told it was loaded from after a win.
    explicit LevelControllerBase(MenuLoadFromType winLoadFrom) : winLoadFrom_(winLoadFrom) {}

    struct Shared {
        MainMenuLoadingContext* mainMenuLoadingContext;
        ProggressionManager* proggressionManager;
        LocalSceneManager* localSceneManager;
        LevelLifeManager* levelLifeManager;
        GlobalCanvas* globalCanvas;
        ICameraController* cameraController;
        FindManager* findManager;
        LevelCanvasBase* levelCanvas;
        AdsManager* adsManager;
        SettingsManager* settingsManager;
    };
    // What the menu is told it was loaded from after a win (by default the one given above).
    virtual MenuLoadFromType WinLoadFrom() const { return winLoadFrom_; }
    // From each controller's Construct.
    void Take(const Shared& services);
    // Taps and the camera together.
    void GiveControl(bool isCan);
    // Real time, so the win screen keeps its 2 seconds whatever the game's time scale.
    engine::Routine<> WinRoutine();
    // Full lives, then this level again from the start behind the transition cover.
    void Restart(FailUI* screen);
    // The rewarded ad of the placement; earned() runs once it was earned, refused() when it was
    // not, and either only while this controller lives: with real ads the answer may come after
    // the level is gone.
    void ShowRewarded(const char* placement, std::function<void()> earned,
                      std::function<void()> refused = {});

    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    LocalSceneManager* localSceneManager = nullptr;
    LevelLifeManager* levelLifeManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    ICameraController* cameraController = nullptr;
    FindManager* findManager = nullptr;
    AdsManager* adsManager = nullptr;
    SettingsManager* settingsManager = nullptr;
    std::vector<engine::Subscription> subscriptions;

private:
    LevelCanvasBase* levelCanvas_ = nullptr;
    MenuLoadFromType winLoadFrom_;
};

}  // namespace catnook
