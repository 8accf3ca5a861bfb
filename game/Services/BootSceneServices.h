#pragma once
// The boot scene's scope: its controller, loader and canvas.

#include "engine/di/MonoInstaller.h"

namespace catnook {

class BootSceneServices : public engine::MonoInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace catnook
