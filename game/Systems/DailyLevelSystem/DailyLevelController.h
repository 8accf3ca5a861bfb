#pragma once
// The daily level's controller: it starts against the countdown, wins back to the menu (which
// records the day and offers the hints), fails on lives or on time with a revive or extra time
// for an advertisement, and goes home. Nothing of the campaign or of analytics is touched, and
// neither the found cats nor the lives are saved.

#include "game/Systems/LevelsSystem/LevelControllerBase.h"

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

class DailyLevelController : public LevelControllerBase {
public:
    // Seconds the extra-time advertisement gives, whatever the level's own time.
    static constexpr float kExtraTime = 60;

    DailyLevelController() : LevelControllerBase(MenuLoadFromType::WinDailyLevel) {}

    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, ProggressionManager* proggressionManager,
                   LocalSceneManager* localSceneManager, LevelLifeManager* levelLifeManager,
                   GlobalCanvas* globalCanvas, FindManager* findManager, ICameraController* cameraController,
                   DailyLevelCanvas* bonusLevelCanvas, LevelTimerManager* levelTimerManager,
                   AdsManager* adsManager, SettingsManager* settingsManager);
    void Initialize() override;
    void StartLevel() override;

    void ProcessWin();
    void ProcessFailUITryAgainClick();
    void ProcessTimerFail();
    void ProcessTimeFailUIWatchRvClick();
    void ProcessTimeFailUITryAgainClick();

private:
    DailyLevelCanvas* bonusLevelCanvas = nullptr;
    LevelTimerManager* levelTimerManager = nullptr;
    bool won = false;
};

}  // namespace catnook
