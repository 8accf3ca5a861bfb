#pragma once
// The daily level's scope: the campaign list with the daily controller, the level timer after
// the wand, and the daily canvas.

#include "game/Services/LevelServices.h"

namespace catnook {

class DailyLevelCanvas;
class DailyLevelController;
class LevelTimerManager;

class DailyLevelServices : public LevelServices {
protected:
    ILevelSceneController* BindController(engine::Container& container) override;
    void BindAfterWand(engine::Container& container) override;
    ILevelCanvas* BindCanvas(engine::Container& container) override;
    void InitializeAfterWand() override;
    void FireCanvasSignal(engine::SignalBus& bus) override;

private:
    DailyLevelController* controller = nullptr;
    LevelTimerManager* levelTimerManager = nullptr;
    DailyLevelCanvas* dailyLevelCanvas = nullptr;
};

}  // namespace catnook
