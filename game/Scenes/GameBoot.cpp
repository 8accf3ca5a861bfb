#include "game/Scenes/GameBoot.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "game/Scenes/BootScene.h"
#include "game/Scenes/LevelScene.h"
#include "game/Scenes/MenuScene.h"
#include "game/Scenes/ProjectPrefab.h"
#include "sdk/Vantorell/VantorellManager.h"

namespace catnook {

void RegisterGame(engine::Engine& engine) {
    engine.resources().RegisterPrefab(engine::ProjectContext::kPrefabName, ProjectPrefab::Build);
    engine.registry().Register(SceneNames::Boot, BootScene::Build);
    engine.registry().Register(SceneNames::Menu, MenuScene::Build);
    engine.registry().Register(SceneNames::FirstLevel, LevelScene::BuildGameplay);
    engine.registry().Register(SceneNames::DailyLevel, LevelScene::BuildDaily);
}

void StartGame(engine::Engine& engine, bool startSdk) {
    if (startSdk) vantorell::VantorellManager::Init();
    engine.scenes().LoadScene(SceneNames::Boot);
}

}  // namespace catnook
