#pragma once
// What a level scene is made of: the world it shows, the camera's range, the hidden cats and the
// tuning of play. The campaign's levels and test fixtures are both described this way.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/object/RectTransform.h"

namespace catnook {

struct FindPointLayout {
    glm::vec2 position{0.0f};
    float radius = 1;
    // Which cat drawing the point shows.
    std::string art = "cat";
};

struct LevelLayout {
    std::string id = "Level01";
    // World rectangle the view is kept inside.
    engine::Rect bounds{-18, -22, 36, 44};
    glm::vec2 minMaxLensOncoSize{12, 19};
    float startLensSize = 19;
    glm::vec2 cameraStart{0.0f};
    float moveSpeed = -1.2f;
    float zoomSpeed = -1.5f;
    float clickMaxDelta = 10;
    int levelLifeCount = 5;
    float comboLifetime = 5;
    std::vector<FindPointLayout> points;

    // The campaign's first level until levels come from files.
    static LevelLayout FirstLevel();
};

}  // namespace catnook
