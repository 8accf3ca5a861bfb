#pragma once
// The play-bot in a level: it searches as a player would. It glances over the view and notices
// the cats that show, by how much of each shows and how it stands out; taps them, now and then
// slipping onto the scenery; opens props out of curiosity; sweeps the level view by view from the
// widest zoom to the closest; asks for a hint after a long search; answers the fail screens and
// follows the tutorial's pointers.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/bot/BotAttempt.h"
#include "app/bot/BotOptions.h"
#include "app/bot/BotReport.h"
#include "app/bot/BotSight.h"
#include "game/Scenes/GameContent.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace catnook::app {

class BotHands;
class LevelParts;

class LevelSearcher {
public:
    // `campaign`: the campaign's levels in the order they are played, setting by setting.
    LevelSearcher(const BotOptions& options, const GameContent& content, BotHands& hands,
                  std::vector<std::vector<std::string>> campaign);

    // Decides the next move of the attempt at the level `parts` belong to, counting it into `record`.
    void Play(engine::Engine& engine, const LevelParts& parts, BotAttempt& attempt, BotLevelRecord& record,
              double now);

private:
    // The tutorial holds the level: a pinch, a drag or the hint its pointers ask for, or a tap on
    // a message that waits for one.
    void FollowTutorial(engine::Engine& engine, double now);
    bool FollowPointer(engine::Engine& engine, double now);
    void Glance(const engine::Camera& camera);
    void TapTarget(const engine::Camera& camera, double now);
    // Now and then a closed prop on screen is tapped open, to see what is behind it; true when
    // one was.
    bool TapCuriously(const engine::Camera& camera, double now);
    // Whether a world point lies on a cat or on a prop: a slip must land on neither to be a miss.
    bool OnCatOrProp(glm::vec3 world) const;
    void Explore(const engine::Camera& camera, double now);
    void PlanWaypoints(const engine::Camera& camera);
    // A tap on the scene, counted.
    void Tap(glm::vec2 screen, double now);

    const BotOptions& options_;
    const GameContent& content_;
    BotHands& hands_;
    BotSight sight_;
    // The move being decided: set for the length of Play.
    const LevelParts* parts_ = nullptr;
    BotAttempt* play_ = nullptr;
    BotLevelRecord* record_ = nullptr;
};

}  // namespace catnook::app
