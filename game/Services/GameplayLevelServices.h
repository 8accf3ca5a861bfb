#pragma once
// The campaign level's scope.

#include "game/Services/LevelServices.h"

namespace catnook {

class GameplayLevelCanvas;
class GameplayLevelController;

class GameplayLevelServices : public LevelServices {
protected:
    ILevelSceneController* BindController(engine::Container& container) override;
    ILevelCanvas* BindCanvas(engine::Container& container) override;
    void FireCanvasSignal(engine::SignalBus& bus) override;

private:
    GameplayLevelController* controller = nullptr;
    GameplayLevelCanvas* gameplayLevelCanvas = nullptr;
};

}  // namespace catnook
