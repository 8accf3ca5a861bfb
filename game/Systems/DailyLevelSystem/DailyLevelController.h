#pragma once
// The daily level's controller: it starts against the countdown, wins back to the menu (which
// records the day and offers the hints), fails on lives or on time with a revive or extra time
// for an advertisement, and goes home. Nothing of the campaign or of analytics is touched, and
// neither the found cats nor the lives are saved.

#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/Systems/SceneManagementSystem/SceneData.h"

namespace catnook {

class AdsManager;
class DailyLevelCanvas;
class FailUI;
class FindManager;
class GlobalCanvas;
class ICameraController;
class LevelLifeManager;
class LevelTimerManager;
class LocalSceneManager;
class MainMenuLoadingContext;
class ProggressionManager;
class SettingsManager;

class DailyLevelController : public engine::Component, public ILevelSceneController {
public:
    // Seconds the extra-time advertisement gives, whatever the level's own time.
    static constexpr float kExtraTime = 60;

    // The menu scene a won or left level returns to.
    SceneData mainSceneData;

    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, ProggressionManager* proggressionManager,
                   LocalSceneManager* localSceneManager, LevelLifeManager* levelLifeManager,
                   GlobalCanvas* globalCanvas, FindManager* findManager, ICameraController* cameraController,
                   DailyLevelCanvas* bonusLevelCanvas, LevelTimerManager* levelTimerManager,
                   AdsManager* adsManager, SettingsManager* settingsManager);
    void Initialize() override;
    void StartLevel() override;

    void ProcessHomeClick();
    void ProcessWin();
    void ProcessWinUIHide();
    void ProcessFail();
    void ProcessFailUIWatchRvClick();
    void ProcessFailUITryAgainClick();
    void ProcessTimerFail();
    void ProcessTimeFailUIWatchRvClick();
    void ProcessTimeFailUITryAgainClick();

    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    engine::Routine<> WinRoutine();
    void GiveControl(bool isCan);
    // Full lives, then this level again from the start behind the transition cover.
    void Restart(FailUI* screen);

    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    LocalSceneManager* localSceneManager = nullptr;
    LevelLifeManager* levelLifeManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    FindManager* findManager = nullptr;
    ICameraController* cameraController = nullptr;
    DailyLevelCanvas* bonusLevelCanvas = nullptr;
    LevelTimerManager* levelTimerManager = nullptr;
    AdsManager* adsManager = nullptr;
    SettingsManager* settingsManager = nullptr;
    std::vector<engine::Subscription> subscriptions;
    bool won = false;
};

}  // namespace catnook
