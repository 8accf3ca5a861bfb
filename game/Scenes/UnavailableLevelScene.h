#pragma once
// The scene of a campaign level whose layout could not be read: it says so in the log, lifts the
// transition cover and goes back to the menu, so the rest of the game stays playable.

#include <string>

namespace engine {
class SceneRegistry;
}

namespace catnook {

struct UnavailableLevelScene {
    static void Register(engine::SceneRegistry& registry, std::string name);
};

}  // namespace catnook
