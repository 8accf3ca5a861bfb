#pragma once
// Whether something is up that holds the player and that a popup must not cover: a full-screen
// ad, a reward screen, a fail screen, a settings window or a step of a tutorial.

namespace engine {
class Engine;
}

namespace catnook {

struct ModalScreens {
    static bool AnyUp(engine::Engine& engine);
};

}  // namespace catnook
