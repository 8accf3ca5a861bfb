#pragma once
// Builds the menu scene: its scope with loader, daily puzzle, canvas and banner.

#include <memory>
#include <vector>

namespace engine {
class Scene;
}

namespace catnook {

struct DailyLevelData;

struct MenuScene {
    // daily: the daily puzzle's rotation.
    static void Build(engine::Scene& scene, const std::vector<std::shared_ptr<DailyLevelData>>& daily);
};

}  // namespace catnook
