#include "game/Services/DailyLevelServices.h"

#include "engine/object/GameObject.h"
#include "game/Services/LevelSignals.h"
#include "game/Systems/DailyLevelSystem/DailyLevelController.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"

namespace catnook {

ILevelSceneController* DailyLevelServices::BindController(engine::Container& container) {
    controller = gameObject().GetComponentInChildren<DailyLevelController>(true);
    container.Bind<ILevelSceneController>(controller);
    return controller;
}

void DailyLevelServices::BindAfterWand(engine::Container& container) {
    container.Bind(levelTimerManager = gameObject().GetComponentInChildren<LevelTimerManager>(true));
}

ILevelCanvas* DailyLevelServices::BindCanvas(engine::Container& container) {
    dailyLevelCanvas = gameObject().GetComponentInChildren<DailyLevelCanvas>(true);
    container.Bind<ILevelCanvas>(dailyLevelCanvas);
    container.Bind(dailyLevelCanvas);
    return dailyLevelCanvas;
}

void DailyLevelServices::InitializeAfterWand() {
    levelTimerManager->Initialize();
}

void DailyLevelServices::FireCanvasSignal(engine::SignalBus& bus) {
    bus.Fire(DailyLevelCanvasSignal{dailyLevelCanvas});
}

}  // namespace catnook
