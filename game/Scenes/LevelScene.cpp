#include "game/Scenes/LevelScene.h"

#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Services/DailyLevelServices.h"
#include "game/Services/GameplayLevelServices.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/ComboSystem/ComboManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"

namespace catnook {

namespace {
using engine::GameObject;

template <class T>
void Service(GameObject& root, const char* name) {
    GameObject::Create(name, &root).AddComponent<T>();
}

// The services both kinds share, in the order the scope lists them.
void SharedServices(GameObject& root) {
    Service<GameplayLevelCameraController>(root, "CameraController");
    Service<FindManager>(root, "FindManager");
    Service<LevelLifeManager>(root, "LevelLifeManager");
    Service<LevelHintManager>(root, "LevelHintManager");
    Service<ComboManager>(root, "ComboManager");
    Service<MagicWandManager>(root, "MagicWandManager");
}

template <class Canvas>
void LevelCanvas(GameObject& root, const char* name) {
    auto& canvas = GameObject::CreateUI(name, &root);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<Canvas>();
}
}  // namespace

void LevelScene::BuildGameplay(engine::Scene&) {
    auto& root = GameObject::Create("GameplayLevelServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<GameplayLevelServices>();
    Service<GameplayLevelController>(root, "LevelController");
    SharedServices(root);
    LevelCanvas<GameplayLevelCanvas>(root, "GameplayLevelCanvas");
}

void LevelScene::BuildDaily(engine::Scene&) {
    auto& root = GameObject::Create("DailyLevelServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<DailyLevelServices>();
    Service<DailyLevelController>(root, "LevelController");
    SharedServices(root);
    Service<LevelTimerManager>(root, "LevelTimerManager");
    LevelCanvas<DailyLevelCanvas>(root, "DailyLevelCanvas");
}

}  // namespace catnook
