#pragma once
// The campaign level's controller: start (after the intro), win, fail, revive, try again and
// home, with the level's music and what analytics and progression are told of each.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/Systems/SceneManagementSystem/SceneData.h"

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

class GameplayLevelController : public engine::Component, public ILevelSceneController {
public:
    // The menu scene a won level returns to.
    SceneData mainSceneData;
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

    void ProcessHomeClick();
    void ProcessWin();
    void ProcessWinUIHide();
    void ProcessFail();
    void ProcessFailUIWatchRvClick();
    void ProcessFailUITryAgainClick();

    void FindManager_OnAllFinded() { ProcessWin(); }
    void LevelLifeManager_OnAllLifeLost() { ProcessFail(); }
    void FailUI_OnWatchRVClick() { ProcessFailUIWatchRvClick(); }
    void FailUI_OnTryAgainClick() { ProcessFailUITryAgainClick(); }
    void SettingsManager_OnHomeClick() { ProcessHomeClick(); }

    // Set once the scope's installer initialised it.
    bool initialized = false;

protected:
    // The music fades out as the scene goes.
    void OnDestroy() override;

private:
    engine::Routine<> WinRoutine();
    void GiveControl(bool isCan);
    // A replay moves nothing of the campaign: no progression, hints, animal or level events.
    bool Replaying() const;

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
    ReplaySession* replaySession = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace catnook
