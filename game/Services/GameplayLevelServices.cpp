#include "game/Services/GameplayLevelServices.h"

#include "engine/object/GameObject.h"
#include "game/Services/LevelSignals.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"

namespace catnook {

ILevelSceneController* GameplayLevelServices::BindController(engine::Container& container) {
    controller = gameObject().GetComponentInChildren<GameplayLevelController>(true);
    container.Bind<ILevelSceneController>(controller);
    return controller;
}

ILevelCanvas* GameplayLevelServices::BindCanvas(engine::Container& container) {
    gameplayLevelCanvas = gameObject().GetComponentInChildren<GameplayLevelCanvas>(true);
    container.Bind<ILevelCanvas>(gameplayLevelCanvas);
    container.Bind(gameplayLevelCanvas);
    return gameplayLevelCanvas;
}

void GameplayLevelServices::FireCanvasSignal(engine::SignalBus& bus) {
    bus.Fire(GameplayLevelCanvasSignal{gameplayLevelCanvas});
}

}  // namespace catnook
