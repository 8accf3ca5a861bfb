#include "game/Systems/ReplaySystem/ReplayProgress.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

// At the first frame: the find points are set up and the level has not started.
void ReplayProgress::Start() {
    auto& level = gameObject().parent() ? *gameObject().parent() : gameObject();
    findManager = level.GetComponentInChildren<FindManager>(true);
    auto* controller = level.GetComponentInChildren<GameplayLevelController>(true);
    sls = engine::Engine::Current().projectContainer().TryResolve<SLS>();
    if (!findManager || !controller || !sls) return;

    SaveData record;
    sls->LoadOver(kSaveKey, record);
    if (record.levelId == levelId && record.seed == seed) {
        auto& points = findManager->saveData.completedPoints;
        points.clear();
        for (std::size_t i = 0; i < findManager->allFindPoints.size(); ++i)
            if (std::find(record.foundSpots.begin(), record.foundSpots.end(),
                          findManager->allFindPoints[i]->spotId) != record.foundSpots.end())
                points.push_back(static_cast<std::int32_t>(i));
        findManager->RestoreFoundPoints();
    } else {
        Save();
    }
    subscriptions.push_back(findManager->OnFinded.Subscribe([this] { Save(); }));
    // Inside the win's batch: the next replay of this draw starts afresh (the level on screen
    // keeps its finds until it unloads).
    subscriptions.push_back(controller->OnWinLevel.Subscribe([this] {
        sls->Save(kSaveKey, SaveData{levelId, seed, {}});
    }));
}

void ReplayProgress::Save() {
    SaveData record{levelId, seed, {}};
    for (auto index : findManager->completedPoints())
        record.foundSpots.push_back(findManager->allFindPoints[static_cast<std::size_t>(index)]->spotId);
    sls->Save(kSaveKey, record);
}

}  // namespace catnook
