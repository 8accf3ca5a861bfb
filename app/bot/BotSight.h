#pragma once
// What the bot can see of a level: the findability measure of each cat (how much of it shows past
// the front props, how it stands out), painted once per level, and whether a cat lies on screen
// below the HUD at the current camera. The bot taps only cats this says a player could see.
// While the bot plays a campaign level, the measure of the next one in its setting is painted on
// a worker, so the painting costs the bot no time of its own; the measure is the same whichever
// thread paints it. A setting's first level is painted when it is played: its art fills the
// caches, and that is where the memory check expects them to fill.

#include <future>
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
    // `campaign`: the campaign's levels in the order they are played, setting by setting.
    BotSight(const std::vector<LevelLayout>& levels, std::vector<std::vector<std::string>> campaign);
    ~BotSight();
    BotSight(const BotSight&) = delete;
    BotSight& operator=(const BotSight&) = delete;

    // The measure of each cat of the level, in the level file's order; empty for a level the
    // content does not describe. Starts on the next level's in its setting.
    const std::vector<CatFindability>& Cats(const std::string& levelId);

    // The share of the circle on screen (clear of the HUD band when `belowHud`): 0 (off screen) to 1.
    static float OnScreen(const engine::Camera& camera, glm::vec2 position, float radius,
                          bool belowHud = true);
    // How wide a drawing `worldSize` wide shows on screen, in pixels.
    static float Pixels(const engine::Camera& camera, float worldSize);

private:
    // A level's measure, with the drawings it was painted from.
    struct Sight {
        std::vector<CatFindability> cats;
        std::vector<std::shared_ptr<const frontend::SvgDrawing>> drawings;
    };
    // Paints the level's layers and measures its cats; `warm` (the last level's drawings) is held
    // meanwhile, so the drawings the two share stay read.
    static Sight Measure(const LevelLayout& layout,
                         std::vector<std::shared_ptr<const frontend::SvgDrawing>> warm);
    // The same on a worker, which then gives the memory its painting freed back to the system.
    static Sight MeasureAside(const LevelLayout& layout,
                              std::vector<std::shared_ptr<const frontend::SvgDrawing>> warm);
    // Starts measuring the level after `levelId` in its setting on a worker, if there is one not
    // yet measured.
    void Foresee(const std::string& levelId);

    std::map<std::string, const LevelLayout*> layouts_;
    std::vector<std::vector<std::string>> campaign_;
    std::map<std::string, std::vector<CatFindability>> measured_;
    // The drawings of the level last painted. The library forgets a drawing once nothing holds it,
    // and reading one again and painting it the first time costs ten times a painting; a setting's
    // levels share most of their drawings, so the next level paints most of its own warm. Only
    // one level's are held: together they take about as much memory as the game's whole level.
    std::vector<std::shared_ptr<const frontend::SvgDrawing>> held_;
    // The level being measured on a worker, and its measure to come.
    std::string foreseen_;
    std::future<Sight> foresight_;
};

}  // namespace catnook::app
