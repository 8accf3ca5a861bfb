#pragma once
// Builds the boot scene: its scope, controller, loader and loading screen.

namespace engine {
class Scene;
}

namespace catnook {

struct BootScene {
    static void Build(engine::Scene& scene);
};

}  // namespace catnook
