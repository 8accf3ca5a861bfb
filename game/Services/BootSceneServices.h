#pragma once
// The boot scene's scope: its controller, loader and canvas.

#include "engine/di/MonoInstaller.h"

namespace catnook {

class BootSceneCanvas;
class BootSceneController;
class BootSceneLoader;

class BootSceneServices : public engine::MonoInstaller {
public:
    void InstallBindings(engine::Container& container) override;

private:
    BootSceneController* bootSceneController = nullptr;
    BootSceneLoader* bootSceneLoader = nullptr;
    BootSceneCanvas* bootSceneCanvas = nullptr;
};

}  // namespace catnook
