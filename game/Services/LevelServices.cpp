#include "game/Services/LevelServices.h"

#include "engine/object/GameObject.h"
#include "game/Services/LevelSignals.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/ComboSystem/ComboManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/UI/ILevelCanvas.h"

namespace catnook {

void LevelServices::Construct(engine::SignalBus* bus) {
    signalBus = bus;
}

void LevelServices::InstallBindings(engine::Container& container) {
    auto& self = gameObject();
    levelController = BindController(container);
    auto* camera = self.GetComponentInChildren<GameplayLevelCameraController>(true);
    cameraController = camera;
    container.Bind<ICameraController>(cameraController);
    container.Bind(findManager = self.GetComponentInChildren<FindManager>(true));
    container.Bind(levelLifeManager = self.GetComponentInChildren<LevelLifeManager>(true));
    container.Bind(levelHintManager = self.GetComponentInChildren<LevelHintManager>(true));
    container.Bind(comboManager = self.GetComponentInChildren<ComboManager>(true));
    container.Bind(magicWandManager = self.GetComponentInChildren<MagicWandManager>(true));
    BindAfterWand(container);
    levelCanvas = BindCanvas(container);
    levelContainer.Container = &container;
    container.Bind(&levelContainer);
}

void LevelServices::Initialize() {
    levelController->Initialize();
    cameraController->Initialize();
    findManager->Initialize();
    levelLifeManager->Initialize();
    comboManager->Initialize();
    magicWandManager->Initialize();
    InitializeAfterWand();
    levelCanvas->Initialize();

    signalBus->Fire(LevelHintManagerSignal{levelHintManager});
    signalBus->Fire(CameraControllerSignal{cameraController});
    signalBus->Fire(FindManagerSignal{findManager});
    FireCanvasSignal(*signalBus);
}

}  // namespace catnook
