/*
 * Declares the campaign level's controller, canvas and stopwatch with their places in the shared
 * initialise order, and announces the canvas on the signal bus.
 */
#include "game/Services/GameplayLevelServices.h"

#include "game/Services/LevelSignals.h"
#include "game/Systems/LevelBestSystem/LevelStopwatch.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"

namespace catnook {

void GameplayLevelServices::DeclareScopeServices(engine::Container& container) {
    Service<GameplayLevelController, ILevelSceneController>(container, kController);
    gameplayLevelCanvas = Service<GameplayLevelCanvas, ILevelCanvas, GameplayLevelCanvas>(container, kCanvas);
    Service<LevelStopwatch>(container, kStopwatch);
}

// Needs DeclareScopeServices to have run, since that sets the pointer sent here.
void GameplayLevelServices::FireCanvasSignal(engine::SignalBus& bus) {
    bus.Fire(GameplayLevelCanvasSignal{gameplayLevelCanvas});
}

}  // namespace catnook
