#pragma once
// Builds the play panel low in the middle of the menu: the level number over the big coral
// button, which breathes while the panel is shown.

namespace engine {
class GameObject;
}

namespace catnook {

struct PlayLevelScreen {
    static void Build(engine::GameObject& content);
};

}  // namespace catnook
