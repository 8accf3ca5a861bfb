#pragma once
// One campaign level: the scene that holds it. Levels are compared by identity.

#include "game/Systems/SceneManagementSystem/SceneData.h"

namespace catnook {

struct LevelData {
    SceneData levelScene;

    virtual ~LevelData() = default;
    const SceneData& LevelScene() const { return levelScene; }
};

}  // namespace catnook
