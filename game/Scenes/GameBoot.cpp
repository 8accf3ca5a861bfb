/*
 * Connects the game to an engine in two steps: RegisterGame stores builders under names, and
 * StartGame asks for the boot scene by its name, so registration has to come first. The builders
 * are callbacks that run later, when a scene or prefab is wanted, which is why those needing
 * content capture their own copy of it. Campaign levels are registered in two passes: the ones
 * with a layout first, then a substitute scene for each remaining level the campaign names. Daily
 * levels are registered separately at the end.
 */
#include "game/Scenes/GameBoot.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Scenes/BootScene.h"
#include "game/Scenes/GameAudioAssets.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/LevelScene.h"
#include "game/Scenes/MenuScene.h"
#include "game/Scenes/ProjectPrefab.h"
#include "game/Scenes/UnavailableLevelScene.h"
#include "game/Systems/FindSystem/FindedAnimation.h"
#include "game/Systems/MagicWandSystem/MagicWand.h"
#include "game/UI/GameplayLevelUI/MissCrossFloatingView.h"
#include "game/UI/GameplayLevelUI/MissLifeFloatingView.h"
#include "game/UI/Global/Floating/FloatingBurst.h"
#include "game/UI/Global/Floating/HintRewardFloatingView.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/Global/Floating/SettingFloatingAnimalCollectableView.h"
#include "game/UI/Global/Floating/TextFloatingView.h"
#include "game/UI/Global/Floating/WarningFloatingView.h"
#include "game/UI/Global/ModalScreens.h"
#include "game/UI/MainMenuScene/CollectionAnimalView.h"
#include "kit/RatePopup/CustomRatePopupUI.h"
#include "kit/RatePopup/RatePopupAutoShower.h"
#include "kit/RatePopup/RatePopupController.h"
#include "kit/SafeArea/SafeArea.h"
#include "sdk/Vantorell/Vantorell.h"

namespace catnook {

namespace {
// A campaign level whose layout is missing or broken still gets a scene, so playing it cannot
// strand the player on a covered screen.
void RegisterUnavailable(engine::SceneRegistry& registry, const GameContent& content,
                         const std::set<std::string>& laidOut) {
    // Content may come without a campaign, and null settings or levels within one are skipped.
    if (!content.campaign) return;
    for (const auto& setting : content.campaign->allSetting) {
        if (!setting) continue;
        // A layout's id has to equal the level's scene name exactly. With levels "Level01" and
        // "Level02" and a layout for "Level01" alone, "Level02" gets the substitute scene.
        for (const auto& level : setting->levels)
            if (level && !laidOut.count(level->levelScene.sceneName))
                UnavailableLevelScene::Register(registry, level->levelScene.sceneName);
    }
}
}  // namespace

void RegisterGame(engine::Engine& engine, const GameContent& content) {
    // Done before any builder is registered, so no screen can be built ahead of its motion
    // settings.
    ScreenMotion::Configure(content.motion);
    RegisterGameAudio(engine);
    // The lambda holds a copy of the content because it runs after this call, when the caller's
    // object may be gone. The copy is shallow for the shared_ptr members: campaign, collection and
    // hints are the same objects the caller holds.
    engine.resources().RegisterPrefab(
        engine::ProjectContext::kPrefabName,
        [content](engine::GameObject& root) { ProjectPrefab::Build(root, content); });
    engine.registry().Register(SceneNames::Boot, BootScene::Build);
    // Copies just the daily rotation, the one part of the content the menu's builder is given.
    engine.registry().Register(
        SceneNames::Menu, [daily = content.daily](engine::Scene& scene) { MenuScene::Build(scene, daily); });
    // The builders from here on take no content, so plain functions are enough. Each prefab's name
    // is a constant of its own class, so registering and looking up share one spelling.
    engine.resources().RegisterPrefab(FindedAnimation::kPrefabName, FindedAnimation::BuildPrefab);
    engine.resources().RegisterPrefab(MagicWand::kPrefabName, MagicWand::BuildPrefab);
    engine.resources().RegisterPrefab(InfoFloatingView::kPrefabName, InfoFloatingView::BuildPrefab);
    engine.resources().RegisterPrefab(TextFloatingView::kPrefabName, TextFloatingView::BuildPrefab);
    engine.resources().RegisterPrefab(TextFloatingView::kCounterPrefabName,
                                      TextFloatingView::BuildCounterPrefab);
    engine.resources().RegisterPrefab(WarningFloatingView::kPrefabName, WarningFloatingView::BuildPrefab);
    engine.resources().RegisterPrefab(FloatingBurst::kPrefabName, FloatingBurst::BuildPrefab);
    engine.resources().RegisterPrefab(HintRewardFloatingView::kPrefabName,
                                      HintRewardFloatingView::BuildPrefab);
    engine.resources().RegisterPrefab(SettingFloatingAnimalCollectableView::kPrefabName,
                                      SettingFloatingAnimalCollectableView::BuildPrefab);
    engine.resources().RegisterPrefab(CollectionAnimalView::kPrefabName, CollectionAnimalView::BuildPrefab);
    engine.resources().RegisterPrefab(MissCrossFloatingView::kPrefabName, MissCrossFloatingView::BuildPrefab);
    engine.resources().RegisterPrefab(MissLifeFloatingView::kPrefabName, MissLifeFloatingView::BuildPrefab);
    // Runs whether or not StartGame later initialises the SDK.
    vantorell::Vantorell::RegisterResources(engine.resources());
    engine.resources().RegisterPrefab(kit::CustomRatePopupUI::kResourceName,
                                      kit::CustomRatePopupUI::BuildPrefab);
    // Must be filled completely before RegisterUnavailable runs, or levels that do have a layout
    // would be given the substitute scene as well.
    std::set<std::string> laidOut;
    for (const auto& level : content.levels) {
        laidOut.insert(level.id);
        LevelScene::RegisterGameplay(engine.registry(), level);
    }
    RegisterUnavailable(engine.registry(), content, laidOut);
    // Daily ids are not added to laidOut: a daily layout does not count as the layout of a
    // campaign level with the same name.
    for (const auto& level : content.dailyLevels) LevelScene::RegisterDaily(engine.registry(), level);
}

// The built-in content is a temporary that ends with this call; the project prefab and the menu
// live on with their own copies.
void RegisterGame(engine::Engine& engine) {
    RegisterGame(engine, GameContent::BuiltIn());
}

void StartGame(engine::Engine& engine, bool startSdk) {
    if (startSdk) vantorell::Vantorell::Init();
    kit::SafeArea::Refresh();
    // Finds the scene by name, so RegisterGame must already have run on this engine.
    engine.scenes().LoadScene(SceneNames::Boot);
    kit::RatePopupController::Initialize();
    // Its three minutes may end during an ad, on a reward or fail screen or in a tutorial: it then
    // waits until the player is free.
    kit::RatePopupAutoShower::HoldWhile([] { return ModalScreens::AnyUp(engine::Engine::Current()); });
    // Comes after HoldWhile so that the condition is in place before the shower starts.
    kit::RatePopupAutoShower::Initialize();
}

}  // namespace catnook
