#pragma once
// What a level scene is made of: the world it shows, the camera's range, the hidden cats and the
// tuning of play. The campaign's levels and test fixtures are both described this way.

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/RectTransform.h"

namespace catnook {

struct FindPointLayout {
    glm::vec2 position{0.0f};
    float radius = 1;
    // Which cat drawing the point shows ("cat-" and the pose), in which coat, and how wide it is
    // drawn in world units: the radius covers at least half of that.
    std::string art = "cat";
    std::string coat = "ginger";
    float size = 2;
    // The spot's id among the level's candidate spots ("own<i>" for the level's own cats): what a
    // replay's found record keeps.
    std::string spotId;
};

// One shape of the level's illustration. Layers paint back to front; the cats sit between
// "middle" and "front", so front props can hide part of a cat.
struct PropLayout {
    std::string layer = "middle";
    // "rect", "roundRect", "ellipse" or "triangle" (pointing up).
    std::string kind = "rect";
    // Centre and full size in world units.
    glm::vec2 position{0.0f};
    glm::vec2 size{1.0f};
    glm::vec4 color{1.0f};
    // Degrees, counter-clockwise.
    float rotation = 0;
};

// One SVG drawing of the level's illustration, content/art/<setting>/<name>.svg. Its world size
// is its viewBox size / 100 times scale; position is the world point of its bottom centre (props
// stand on ground lines) and rotation turns it about that point.
struct ArtLayout {
    // "<setting>/<name>".
    std::string id;
    glm::vec2 position{0.0f};
    glm::vec2 scale{1.0f};
    // Degrees, counter-clockwise.
    float rotation = 0;
    // Mirrored left to right.
    bool flip = false;
    std::string layer = "middle";
    // Multiplies the drawing's colours and alpha.
    glm::vec4 tint{1.0f};
};

// Where a replay may put a cat instead: the cat and its perch, the cover painted only when the
// spot is drawn (none for the level's own cats, whose covers are in the art).
struct SpotLayout {
    FindPointLayout cat;
    std::optional<ArtLayout> perch;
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
    // Seconds on the countdown when the level is played as the daily puzzle.
    float levelTime = 240;
    // The opening: after introDelay seconds the view zooms from the start size to the end size.
    float introDelay = 0.5f;
    float introCameraZoomStartScale = 19;
    float introCameraZoomEndScale = 16;
    // Names of the game's AudioData resources: one music track is picked per play.
    std::vector<std::string> music{"Music"};
    // AudioData resources: one of these plays on each find.
    std::vector<std::string> collectSounds{"Collect1", "Collect2", "Collect3"};
    std::vector<FindPointLayout> points;
    // The spots replays draw the level's cats from; none when the level has no replays of its own.
    std::vector<SpotLayout> candidates;
    std::vector<PropLayout> props;
    // Painted after the props of the same layer, in this order.
    std::vector<ArtLayout> art;
    // Where the art ids are looked up: the content folder's art/.
    std::filesystem::path artFolder;

    // The level of the built-in content (runs and tests without a content folder).
    static LevelLayout FirstLevel();
};

}  // namespace catnook
