#pragma once
// Builds the menu scene: its scope with loader, daily puzzle, canvas and banner.

namespace engine {
class Scene;
}

namespace catnook {

struct MenuScene {
    static void Build(engine::Scene& scene);
};

}  // namespace catnook
