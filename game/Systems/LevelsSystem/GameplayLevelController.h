#pragma once
// The campaign level's controller: start (after the intro), win, fail, revive, try again and
// home, with the level's music and what analytics and progression are told of each.

#include <memory>
#include <vector>

#include "game/Systems/LevelsSystem/LevelControllerBase.h"

namespace engine {
class AudioSource;
}

namespace catnook {

class AudioData;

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
class ReplaySession;
class SettingsManager;

class GameplayLevelController : public LevelControllerBase {
public:
    GameplayLevelController() : LevelControllerBase(MenuLoadFromType::WinLevel) {}

    // Music tracks: one is picked at random for each play of the level.
    std::vector<std::shared_ptr<AudioData>> randomOSTAudio;
    engine::AudioSource* ostAudioSource = nullptr;

    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, ProggressionManager* proggressionManager,
                   LocalSceneManager* localSceneManager, LevelLifeManager* levelLifeManager,
                   GlobalCanvas* globalCanvas, ICameraController* cameraController, FindManager* findManager,
                   GameplayLevelCanvas* gameplayLevelCanvas, AdsManager* adsManager,
                   AnalyticsManager* analyticsManager, AudioManager* audioManager,
                   SettingsManager* settingsManager, ReplaySession* replaySession);
    void Initialize() override;
    // Called by the intro once the opening has played: taps and camera come on.
    void StartLevel() override;

    void ProcessWin();
    void ProcessFailUITryAgainClick();

    void FindManager_OnAllFinded() { ProcessWin(); }
    void LevelLifeManager_OnAllLifeLost() { ProcessFail(); }
    void FailUI_OnWatchRVClick() { ProcessFailUIWatchRvClick(); }
    void FailUI_OnTryAgainClick() { ProcessFailUITryAgainClick(); }
    void SettingsManager_OnHomeClick() { ProcessHomeClick(); }

protected:
    // The music fades out as the scene goes.
    void OnDestroy() override;

private:
    // A replay moves nothing of the campaign: no progression, hints, animal or level events.
    bool Replaying() const;
    // A replay returns to the menu as a start does: the campaign did not move.
    MenuLoadFromType WinLoadFrom() const override;
    GameplayLevelCanvas* gameplayLevelCanvas = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    AudioManager* audioManager = nullptr;
    ReplaySession* replaySession = nullptr;
};

}  // namespace catnook
