#pragma once
// The campaign level's controller: intro, start, win, fail, revive, home.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"

namespace catnook {

class AdsManager;
class AnalyticsManager;
class AudioManager;
class FindManager;
class GameplayLevelCanvas;
class GlobalCanvas;
class ICameraController;
class LevelLifeManager;
class LocalSceneManager;
class MainMenuLoadingContext;
class ProggressionManager;
class SettingsManager;

class GameplayLevelController : public engine::Component, public ILevelSceneController {
public:
    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, ProggressionManager* proggressionManager,
                   LocalSceneManager* localSceneManager, LevelLifeManager* levelLifeManager,
                   GlobalCanvas* globalCanvas, ICameraController* cameraController, FindManager* findManager,
                   GameplayLevelCanvas* gameplayLevelCanvas, AdsManager* adsManager,
                   AnalyticsManager* analyticsManager, AudioManager* audioManager,
                   SettingsManager* settingsManager);
    void Initialize() override;
    // Set once the scope's installer initialised it.
    bool initialized = false;
    // Starts play: taps and camera come on. (The intro that leads here arrives with the level
    // lifecycle; until then the level starts on its first frame.)
    void StartLevel() override;

protected:
    void Start() override { StartLevel(); }

private:
    void ProcessAllFinded();
    void ProcessAllLifeLost();

    engine::Subscription allFindedSubscription;
    engine::Subscription allLifeLostSubscription;
    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    LocalSceneManager* localSceneManager = nullptr;
    LevelLifeManager* levelLifeManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    ICameraController* cameraController = nullptr;
    FindManager* findManager = nullptr;
    GameplayLevelCanvas* gameplayLevelCanvas = nullptr;
    AdsManager* adsManager = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    AudioManager* audioManager = nullptr;
    SettingsManager* settingsManager = nullptr;
};

}  // namespace catnook
