#pragma once
// The daily level's controller: start against the countdown, win, fail, extra time, home.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"

namespace catnook {

class AdsManager;
class DailyLevelCanvas;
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
    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, ProggressionManager* proggressionManager,
                   LocalSceneManager* localSceneManager, LevelLifeManager* levelLifeManager,
                   GlobalCanvas* globalCanvas, FindManager* findManager, ICameraController* cameraController,
                   DailyLevelCanvas* bonusLevelCanvas, LevelTimerManager* levelTimerManager,
                   AdsManager* adsManager, SettingsManager* settingsManager);
    void Initialize() override;
    // Set once the scope's installer initialised it.
    bool initialized = false;
    void StartLevel() override {}

private:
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
};

}  // namespace catnook
