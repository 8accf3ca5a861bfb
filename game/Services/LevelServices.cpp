/*
 * Sets up the services of one level in two steps. InstallBindings declares them in the container
 * and keeps pointers to those that will be announced; Initialize then starts them and fires a
 * signal for each kept pointer. The scope given at construction picks the controller, the canvas
 * and the extra timer or stopwatch.
 */
#include "game/Services/LevelServices.h"

#include "game/Services/LevelSignals.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/ComboSystem/ComboManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "game/Systems/LevelBestSystem/LevelStopwatch.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"

namespace catnook {

void LevelServices::Construct(engine::SignalBus* bus) {
    signalBus = bus;
}

void LevelServices::InstallBindings(engine::Container& container) {
    // Declaring first does not mean starting first: the canvas declared here has place 7 and the
    // camera below place 1.
    DeclareScopeServices(container);
    cameraController = Service<GameplayLevelCameraController, ICameraController>(container, kCamera);
    findManager = Service<FindManager>(container, kFind);
    Service<LevelLifeManager>(container, kLife);
    levelHintManager = Service<LevelHintManager>(container);
    Service<ComboManager>(container, kCombo);
    Service<MagicWandManager>(container, kWand);
    Service<InteractivePropManager>(container, kFind);
    // The container is given the address of a member, so this installer must outlive its use.
    levelContainer.Container = &container;
    ServiceInstance<GameplayLevelContainer>(container, &levelContainer);
}

void LevelServices::DeclareScopeServices(engine::Container& container) {
    switch (scope_) {
        case Scope::Campaign:
            Service<GameplayLevelController, ILevelSceneController>(container, kController);
            gameplayLevelCanvas =
                Service<GameplayLevelCanvas, ILevelCanvas, GameplayLevelCanvas>(container, kCanvas);
            Service<LevelStopwatch>(container, kStopwatch);
            return;
        case Scope::Daily:
            Service<DailyLevelController, ILevelSceneController>(container, kController);
            Service<LevelTimerManager>(container, kTimer);
            dailyLevelCanvas = Service<DailyLevelCanvas, ILevelCanvas, DailyLevelCanvas>(container, kCanvas);
            return;
    }
}

// Must match the cases above, as the other scope's canvas pointer stays null.
void LevelServices::FireCanvasSignal(engine::SignalBus& bus) {
    switch (scope_) {
        case Scope::Campaign:
            bus.Fire(GameplayLevelCanvasSignal{gameplayLevelCanvas});
            return;
        case Scope::Daily:
            bus.Fire(DailyLevelCanvasSignal{dailyLevelCanvas});
            return;
    }
}

// Construct and InstallBindings must come before this, as they supply the bus and the pointers.
// Signals follow the initialising, so listeners receive services that are ready, and the canvas is
// announced last.
void LevelServices::Initialize() {
    InitializeServices();
    signalBus->Fire(LevelHintManagerSignal{levelHintManager});
    signalBus->Fire(CameraControllerSignal{cameraController});
    signalBus->Fire(FindManagerSignal{findManager});
    FireCanvasSignal(*signalBus);
}

}  // namespace catnook
