#pragma once
// The game's screens as tests read them from screenshots: each opened as the game opens it, in a
// game made for it. A test walks a list, makes the game for each screen, opens it and checks what
// it shows, so every such test covers the same screens.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "tests/support/GameHarness.h"

namespace engine {
class GameObject;
}

namespace catnook::frontend::test {

struct GameScreen {
    const char* name;
    // Opens the screen; returns the object whose labels are on top.
    std::function<const engine::GameObject*(catnook::testing::GameHarness&)> open;
    // How long its show plays before the shot; a floating message is read while it floats.
    double settle = 1.2;
};

class GameScreens {
public:
    using Prefs = std::vector<std::pair<std::string, std::string>>;

    // Over the menu, for a player past the tutorial who owns the built-in animal: the menu, its
    // windows, the collection and an animal's description, the rewards, the daily puzzle, the
    // campaign map, the rate and consent popups and a warning.
    static std::vector<GameScreen> Menu();
    static catnook::testing::GameHarness::Options MenuPlayer(const Prefs& more = {});
    // Over a level of two cats: the heads-up display, its settings, the win and fail screens, the
    // no-ads warning and the explanation of a life lost (not yet seen by this player).
    static std::vector<GameScreen> Level();
    static catnook::testing::GameHarness::Options LevelPlayer(const Prefs& more = {});

    // For each screen of a list, a game of its own for the player (with `more` stored), drawn
    // at `size` and brought to the menu or into the level, handed over with the screen.
    using Check = std::function<void(catnook::testing::GameHarness&, const GameScreen&)>;
    static void EachMenuScreen(const Prefs& more, glm::ivec2 size, const Check& check);
    static void EachLevelScreen(const Prefs& more, glm::ivec2 size, const Check& check);
    // The daily level's heads-up display, then its time-up screen when the short time runs out.
    static void DailyScreens(const Prefs& more, glm::ivec2 size, const Check& check);
};

}  // namespace catnook::frontend::test
