/*
 * Declares the level scope that adds only a controller and a canvas to what LevelServices binds.
 */
#pragma once
// The campaign level's scope.

#include "game/Services/LevelServices.h"

namespace catnook {

class GameplayLevelCanvas;

class GameplayLevelServices : public LevelServices {
protected:
    void DeclareScopeServices(engine::Container& container) override;
    void FireCanvasSignal(engine::SignalBus& bus) override;

private:
    // Null until DeclareScopeServices has bound the canvas.
    GameplayLevelCanvas* gameplayLevelCanvas = nullptr;
};

}  // namespace catnook
