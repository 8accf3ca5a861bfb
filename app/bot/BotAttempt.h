#pragma once
// One attempt of the play-bot at a level, from its scene's start: what it has seen happen (finds,
// lives, the win) and where its search stands (the cat it means to tap, the views still to visit).

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"

namespace catnook {
class FindManager;
}

namespace catnook::app {

struct BotAttempt {
    // A weak link: a try again rebuilds the level, and its new find manager may take the old
    // one's address.
    engine::Ref<const FindManager> find;
    std::string id;
    double startedAt = 0;
    int found = 0;
    int goal = 0;
    int lives = 0;
    double lastFindAt = 0;
    bool won = false;
    // A cat noticed and about to be tapped.
    std::optional<int> target;
    int glancesHere = 0;
    // Camera centres still to visit at this zoom, and whether they were planned at it.
    std::vector<glm::vec2> waypoints;
    bool planned = false;
    // The camera centre being dragged to, and the drags it took so far.
    std::optional<glm::vec2> headingTo;
    int drags = 0;
    // The lens sizes the camera allows (closest, widest), and the pinches towards this sweep's.
    glm::vec2 lensRange{12, 19};
    int pinches = 0;
    int zoomStep = 0;
    // Where the target was on screen when the bot last dragged to bring it to the middle.
    std::optional<glm::vec2> centring;
};

}  // namespace catnook::app
