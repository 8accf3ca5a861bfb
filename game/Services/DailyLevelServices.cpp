/*
 * Fills in the two hooks of LevelServices for the daily level. The first binds the services and
 * keeps the canvas pointer; the second sends that pointer out after the base class has initialised
 * the services.
 */
#include "game/Services/DailyLevelServices.h"

#include "game/Services/LevelSignals.h"
#include "game/Systems/DailyLevelSystem/DailyLevelController.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"

namespace catnook {

void DailyLevelServices::DeclareScopeServices(engine::Container& container) {
    Service<DailyLevelController, ILevelSceneController>(container, kController);
    Service<LevelTimerManager>(container, kTimer);
    dailyLevelCanvas = Service<DailyLevelCanvas, ILevelCanvas, DailyLevelCanvas>(container, kCanvas);
}

void DailyLevelServices::FireCanvasSignal(engine::SignalBus& bus) {
    bus.Fire(DailyLevelCanvasSignal{dailyLevelCanvas});
}

}  // namespace catnook
