#pragma once
// The level scope's installer, for a campaign or a daily level: the level services, each declared
// once with its place in the one initialise order below, then announced by signals. The scopes
// differ only in their controller and canvas, and the daily level's timer.

#include "engine/di/MonoInstaller.h"
#include "engine/di/SignalBus.h"
#include "game/Services/GameplayLevelContainer.h"

namespace catnook {

class DailyLevelCanvas;
class FindManager;
class GameplayLevelCanvas;
class ICameraController;
class LevelHintManager;

class LevelServices : public engine::MonoInstaller {
public:
    enum class Scope { Campaign, Daily };

    explicit LevelServices(Scope scope) : scope_(scope) {}

    void Construct(engine::SignalBus* signalBus);
    void InstallBindings(engine::Container& container) override;
    void Initialize() override;

private:
    // Where each level service initialises, for every level scope.
    enum InitializeOrder : int {
        kController,
        kCamera,
        kFind,
        kLife,
        kCombo,
        kWand,
        kTimer,
        kCanvas,
        kStopwatch
    };

    // The scope's own services (its controller, its canvas, the daily timer), declared with their
    // places in InitializeOrder.
    void DeclareScopeServices(engine::Container& container);
    void FireCanvasSignal(engine::SignalBus& bus);

    Scope scope_;
    GameplayLevelCanvas* gameplayLevelCanvas = nullptr;
    DailyLevelCanvas* dailyLevelCanvas = nullptr;
    engine::SignalBus* signalBus = nullptr;
    ICameraController* cameraController = nullptr;
    FindManager* findManager = nullptr;
    LevelHintManager* levelHintManager = nullptr;
    GameplayLevelContainer levelContainer;
};

}  // namespace catnook
