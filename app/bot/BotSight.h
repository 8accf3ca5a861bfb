#pragma once
// What the bot can see of a level: the findability measure of each cat (how much of it shows past
// the front props, how it stands out), painted once per level, and whether a cat lies on screen
// below the HUD at the current camera. The bot taps only cats this says a player could see.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/LevelFindability.h"
#include "game/Scenes/LevelLayout.h"

namespace engine {
class Camera;
}

namespace catnook::frontend {
class SvgDrawing;
}

namespace catnook::app {

class BotSight {
public:
    explicit BotSight(const std::vector<LevelLayout>& levels);

    // The measure of each cat of the level, in the level file's order; empty for a level the
    // content does not describe.
    const std::vector<CatFindability>& Cats(const std::string& levelId);

    // The share of the circle on screen (clear of the HUD band when `belowHud`): 0 (off screen) to 1.
    static float OnScreen(const engine::Camera& camera, glm::vec2 position, float radius,
                          bool belowHud = true);
    // How wide a drawing `worldSize` wide shows on screen, in pixels.
    static float Pixels(const engine::Camera& camera, float worldSize);

private:
    std::map<std::string, const LevelLayout*> layouts_;
    std::map<std::string, std::vector<CatFindability>> measured_;
    // The drawings of the level last painted. The library forgets a drawing once nothing holds it,
    // and reading one again and painting it the first time costs ten times a painting; a setting's
    // levels share most of their drawings, so the next level paints most of its own warm. Only
    // one level's are held: together they take about as much memory as the game's whole level.
    std::vector<std::shared_ptr<const frontend::SvgDrawing>> held_;
};

}  // namespace catnook::app
