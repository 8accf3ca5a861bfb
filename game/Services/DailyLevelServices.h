#pragma once
// The daily level's scope: the campaign list with the daily controller, the level timer and the
// daily canvas.

#include "game/Services/LevelServices.h"

namespace catnook {

class DailyLevelCanvas;

class DailyLevelServices : public LevelServices {
protected:
    void DeclareScopeServices(engine::Container& container) override;
    void FireCanvasSignal(engine::SignalBus& bus) override;

private:
    DailyLevelCanvas* dailyLevelCanvas = nullptr;
};

}  // namespace catnook
