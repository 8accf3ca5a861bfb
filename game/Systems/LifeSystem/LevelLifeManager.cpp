/*
 * Counts lives down on missed clicks and raises events for listeners to react to. Construct must
 * run before Initialize, which settles the count first and only then subscribes to misses and the
 * win. Storing happens only while isCanSave holds; without it each Initialize starts from
 * levelLifeCount.
 */
#include "game/Systems/LifeSystem/LevelLifeManager.h"

#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

void LevelLifeManager::Construct(ILevelSceneController* levelController, FindManager* findManager, SLS* sls) {
    this->levelController = levelController;
    this->findManager = findManager;
    this->sls = sls;
}

void LevelLifeManager::Initialize() {
    initialized = true;
    if (isCanSave) sls->LoadOver(kSaveKey, saveData);
    // A count of 0 or less means the app was left on the fail screen: the level starts afresh.
    if (sls->Load(kSaveKey).empty() || !isCanSave || saveData.currentLevelLifeCount <= 0) {
        saveData.currentLevelLifeCount = levelLifeCount;
        Save();
    }
    missSubscription = findManager->OnMissClick.Subscribe([this] { ProcessMissClick(); });
    winSubscription = levelController->OnWinLevel.Subscribe([this] { ProcessWinLevel(); });
}

void LevelLifeManager::ProcessMissClick() {
    --saveData.currentLevelLifeCount;
    onLifeLost_.Invoke();
    onLifeChanged_.Invoke();
    // With the default 5 lives, the fifth miss brings the count to 0 and lands here, after the two
    // events raised on every miss.
    if (saveData.currentLevelLifeCount <= 0) onAllLifeLost_.Invoke();
    Save();
}

void LevelLifeManager::FullHeal() {
    saveData.currentLevelLifeCount = levelLifeCount;
    Save();
    onLifeChanged_.Invoke();
}

// Refills for the next level like FullHeal, but raises no life event.
void LevelLifeManager::ProcessWinLevel() {
    saveData.currentLevelLifeCount = levelLifeCount;
    Save();
}

void LevelLifeManager::Save() {
    if (isCanSave) sls->Save(kSaveKey, saveData);
}

}  // namespace catnook
