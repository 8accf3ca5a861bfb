#pragma once
// Builds the level's end screens, switched off until the controller shows them: the win screen,
// and the fail screens (out of lives; out of time in the daily level), each a card over a dim with
// its title, the advertisement's main action in coral with the ad badge, and Try Again in teal.

namespace engine {
class GameObject;
}

namespace catnook {

struct LevelLayout;

struct LevelEndScreens {
    // The win screen and the out-of-lives screen.
    static void Build(engine::GameObject& canvas, const LevelLayout& layout);
    // The daily level's out-of-time screen, above the out-of-lives one.
    static void BuildTimeFail(engine::GameObject& canvas);
};

}  // namespace catnook
