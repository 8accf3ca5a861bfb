#include "game/Scenes/GameBoot.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "game/Scenes/BootScene.h"
#include "game/Scenes/GameAudioAssets.h"
#include "game/Scenes/LevelScene.h"
#include "game/Scenes/MenuScene.h"
#include "game/Scenes/ProjectPrefab.h"
#include "game/Systems/FindSystem/FindedAnimation.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/Global/Floating/TextFloatingView.h"
#include "sdk/Vantorell/VantorellManager.h"

namespace catnook {

void RegisterGame(engine::Engine& engine) {
    RegisterGameAudio(engine);
    engine.resources().RegisterPrefab(engine::ProjectContext::kPrefabName, ProjectPrefab::Build);
    engine.registry().Register(SceneNames::Boot, BootScene::Build);
    engine.registry().Register(SceneNames::Menu, MenuScene::Build);
    engine.resources().RegisterPrefab(FindedAnimation::kPrefabName, FindedAnimation::BuildPrefab);
    engine.resources().RegisterPrefab(InfoFloatingView::kPrefabName, InfoFloatingView::BuildPrefab);
    engine.resources().RegisterPrefab(TextFloatingView::kPrefabName, TextFloatingView::BuildPrefab);
    auto firstLevel = LevelLayout::FirstLevel();
    firstLevel.id = SceneNames::FirstLevel;
    LevelScene::RegisterDaily(engine.registry(), SceneNames::DailyLevel, firstLevel);
    LevelScene::RegisterGameplay(engine.registry(), std::move(firstLevel));
}

void StartGame(engine::Engine& engine, bool startSdk) {
    if (startSdk) vantorell::VantorellManager::Init();
    engine.scenes().LoadScene(SceneNames::Boot);
}

}  // namespace catnook
