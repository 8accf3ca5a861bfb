#pragma once
// The menu's conductor: plays the entrance that fits how the menu was entered (start-up or home,
// a won campaign level, a won daily puzzle) and owns the one way out to a level, behind the
// transition cover.

#include <string>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace catnook {

class GlobalCanvas;
class LocalSceneManager;
class MainMenuLoadingContext;
class MenuSceneCanvas;
class ProggressionManager;
struct LevelData;

class MenuSceneLoader : public engine::Component {
public:
    static constexpr const char* kDailyHeader = "Daily Puzzle Completed!";

    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, GlobalCanvas* globalCanvas,
                   MenuSceneCanvas* menuSceneCanvas, LocalSceneManager* localSceneManager,
                   ProggressionManager* proggressionManager);
    void Initialize();

    void LoadLevelScene(const LevelData& levelData);
    void LoadDailyLevelScene(const LevelData& levelData);

    // Set once the entrance's sequence has run to its end (input is back).
    bool EntranceDone() const { return entranceDone; }

private:
    engine::Routine<> AnimateLoadFromAfterDelay();
    void AnimateLoadFrom();
    void BootEntrance();
    engine::Routine<> AnimateLoadFromBootWithReward();
    engine::Routine<> AnimateLoadFromLevel();
    engine::Routine<> LoadFromLevel_SettingNotChange();
    engine::Routine<> LoadFromLevel_SettingChange();
    engine::Routine<> CollectableRewardUIRoutine();
    engine::Routine<> HintRewardUIRoutine(std::string headerText);
    engine::Routine<> ShowSettingProggressionUI();
    engine::Routine<> ChangeSetting();
    engine::Routine<> AnimateLoadFromDailyLevel();
    engine::Routine<> LoadSceneRoutine(LevelData levelData);

    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    MenuSceneCanvas* menuSceneCanvas = nullptr;
    LocalSceneManager* localSceneManager = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    bool entranceDone = false;
    bool leaving = false;
};

}  // namespace catnook
