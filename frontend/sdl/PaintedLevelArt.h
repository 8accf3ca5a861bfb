#pragma once
// A level's art as painted at load time: the scenery behind the cats and in front of them, cut
// into tiles (empty front tiles are left out), and one picture per cat. Positions are world
// units; texelsPerUnit is the painting's resolution.

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/RectTransform.h"
#include "frontend/sdl/ArtImage.h"

namespace catnook::frontend {

struct ArtTile {
    // World rectangle the tile covers.
    engine::Rect world;
    ArtImage image;
};

struct PaintedCat {
    glm::vec2 position{0.0f};
    std::string art;
    // World size of the square picture.
    float size = 2;
    ArtImage image;
};

class PaintedLevelArt {
public:
    engine::Rect bounds;
    float texelsPerUnit = 80;
    std::vector<ArtTile> back;
    std::vector<ArtTile> front;
    std::vector<PaintedCat> cats;

    // The cat painted nearest to a world position, within half its size; null when none is.
    const PaintedCat* CatNear(glm::vec2 position) const;

    // The art of the scene being shown. Installing art for a scene drops the art of any other
    // scene, so only one level's pictures are held at a time.
    static void Install(std::string sceneName, std::shared_ptr<PaintedLevelArt> art);
    static std::shared_ptr<PaintedLevelArt> For(const std::string& sceneName);
    static void ResetStatics();
};

}  // namespace catnook::frontend
