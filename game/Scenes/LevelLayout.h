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
    // The index in the layout's interactive props of the closed prop the cat hides behind, or -1:
    // such a cat can be found only once its prop is open.
    int behind = -1;
    // The index in the level's supports of what the cat sits on, or -1.
    int perch = -1;
    // The spot's id among the level's candidate spots ("own<i>" for the level's own cats): what a
    // replay's found record keeps.
    std::string spotId;
};

// A prop that answers a tap (a door, shutters, a bush...): two looks, content/art/<art>-closed.svg
// and <art>-open.svg, drawn over the level's painted art in the box its bottom centre and size give.
struct InteractivePropLayout {
    // One of the kinds the game knows (InteractiveKind): its sound and whether it swings back.
    std::string kind = "door";
    // "<setting>/<name>".
    std::string art;
    glm::vec2 position{0.0f};
    glm::vec2 size{1.0f};
    bool flip = false;

    // World box: x, y at the bottom left.
    engine::Rect box() const { return {position.x - size.x / 2, position.y, size.x, size.y}; }
};

// A place something can stand: a line at height y from x0 to x1 (a sill, a shelf, a ridge), or
// with a depth an area of ground seen from above (anything standing from y to y + depth is on it).
// `of` is the index in the art of the drawing that offers it, or -1 for the level's own ground.
struct SupportLayout {
    float x0 = 0;
    float x1 = 0;
    float y = 0;
    float depth = 0;
    std::string kind = "ground";
    int of = -1;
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
    // Which depth plane it belongs to ("far", "mid", "near"), empty for the sky.
    std::string plane{};
    // The index in the level's supports of what it stands on, or -1; `fixed` drawings need none
    // (the sky, the ground itself, what hangs on a wall).
    int rests = -1;
    bool fixed = false;
    // Looks like a cat at a glance and is not.
    bool decoy = false;
};

// A bit of idle life (out of doors chimney smoke, a glint on the water, a flag, washing on a line,
// perched birds; indoors steam, a flame, a clock's pendulum or second hand, motes in a beam of
// light, a mouse): a square of `size` world units centred on `position`, animated from the frames
// content/art/idle/<kind>-N.svg.
struct IdleLayout {
    // One of LevelFile::IdleKinds().
    std::string kind = "smoke";
    glm::vec2 position{0.0f};
    float size = 1;
    // A pendulum redraws its clock's window, so it takes the clock's tint.
    glm::vec4 tint{1.0f};
};

// Where a replay may put a cat instead: the cat (on its perch, a support index) and its cover, an
// art item painted only when the spot is drawn (none for the level's own cats, whose covers are in
// the art).
struct SpotLayout {
    FindPointLayout cat;
    std::optional<ArtLayout> cover;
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
    // Drawn over the painted art, in this order (a later one over an earlier one).
    std::vector<InteractivePropLayout> interactive;
    std::vector<IdleLayout> idle;
    std::vector<SupportLayout> supports;
    // Where the art ids are looked up: the content folder's art/.
    std::filesystem::path artFolder;

    // The level of the built-in content (runs and tests without a content folder).
    static LevelLayout FirstLevel();
};

}  // namespace catnook
