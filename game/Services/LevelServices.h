#pragma once
// What the campaign and daily level scopes share: the level services bound in their order,
// initialised in their order before the first frame, then announced by signals.

#include "engine/di/MonoInstaller.h"
#include "engine/di/SignalBus.h"
#include "game/Services/GameplayLevelContainer.h"

namespace catnook {

class ComboManager;
class FindManager;
class ICameraController;
class ILevelCanvas;
class ILevelSceneController;
class LevelHintManager;
class LevelLifeManager;
class MagicWandManager;

class LevelServices : public engine::MonoInstaller {
public:
    void Construct(engine::SignalBus* signalBus);
    void InstallBindings(engine::Container& container) override;
    void Initialize() override;

protected:
    // The scope's own pieces: its controller, what follows the wand, its canvas and its signal.
    virtual ILevelSceneController* BindController(engine::Container& container) = 0;
    virtual void BindAfterWand(engine::Container&) {}
    virtual ILevelCanvas* BindCanvas(engine::Container& container) = 0;
    virtual void InitializeAfterWand() {}
    virtual void FireCanvasSignal(engine::SignalBus& bus) = 0;

private:
    engine::SignalBus* signalBus = nullptr;
    ILevelSceneController* levelController = nullptr;
    ICameraController* cameraController = nullptr;
    FindManager* findManager = nullptr;
    LevelLifeManager* levelLifeManager = nullptr;
    LevelHintManager* levelHintManager = nullptr;
    ComboManager* comboManager = nullptr;
    MagicWandManager* magicWandManager = nullptr;
    ILevelCanvas* levelCanvas = nullptr;
    GameplayLevelContainer levelContainer;
};

}  // namespace catnook
