#pragma once
// What the campaign and daily level scopes share: the level services, each declared once with
// its place in the one initialise order below, then announced by signals.

#include "engine/di/MonoInstaller.h"
#include "engine/di/SignalBus.h"
#include "game/Services/GameplayLevelContainer.h"

namespace catnook {

class FindManager;
class ICameraController;
class LevelHintManager;

class LevelServices : public engine::MonoInstaller {
public:
    void Construct(engine::SignalBus* signalBus);
    void InstallBindings(engine::Container& container) override;
    void Initialize() override;

protected:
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

    // The scope's own services (its controller, its canvas, anything only it has), declared with
    // their places in InitializeOrder.
    virtual void DeclareScopeServices(engine::Container& container) = 0;
    virtual void FireCanvasSignal(engine::SignalBus& bus) = 0;

private:
    engine::SignalBus* signalBus = nullptr;
    ICameraController* cameraController = nullptr;
    FindManager* findManager = nullptr;
    LevelHintManager* levelHintManager = nullptr;
    GameplayLevelContainer levelContainer;
};

}  // namespace catnook
