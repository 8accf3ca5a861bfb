#pragma once
// Small levels for behaviour tests: a handful of points at known world positions, the camera
// centred on the origin at the widest view (size 19 on the 1080x1920 headless screen).

#include <string>
#include <utility>
#include <vector>

#include "game/Scenes/LevelLayout.h"
#include "support/GameHarness.h"

namespace catnook::fixtures {

// Played as a returning player would, from the menu: the tutorials are done. The life-lost
// explanation is marked as seen unless a test is about it.
inline testing::GameHarness::Options Level(std::vector<FindPointLayout> points, bool explanationSeen = true) {
    testing::GameHarness::Options options;
    LevelLayout layout;
    layout.points = std::move(points);
    options.firstLevel = layout;
    options.skipTutorial = true;
    if (explanationSeen) options.prefs.push_back({"LostAnimationSaves", R"({"isShowed":true})"});
    return options;
}

inline testing::GameHarness::Options OneCatLevel() {
    return Level({{{0, 0}, 1}});
}

// A world position the level does not cover with any point of the fixtures above.
inline glm::vec3 EmptySpot() {
    return {6, -8, 0};
}

}  // namespace catnook::fixtures
