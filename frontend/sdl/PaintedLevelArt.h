#pragma once
// A level's art ready to show: its vector scene, cut into square tiles on levels of detail
// (level k at texelsPerUnit / 2^k texels per world unit, the grid anchored at the bounds' top
// left, so a tile of level k+1 covers 2 x 2 tiles of level k). Tiles are flat and opaque: the
// scenery below, the cats still hidden, and the front scenery in one picture. The coarsest
// level is painted whole at load; the renderer paints the others as the view needs them.

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/RectTransform.h"
#include "frontend/sdl/ArtImage.h"
#include "frontend/sdl/LevelArtScene.h"

namespace catnook::frontend {

struct ArtTile {
    // World rectangle the tile covers.
    engine::Rect world;
    ArtImage image;
};

struct TileKey {
    int level = 0;
    int column = 0;
    int row = 0;
    bool operator==(const TileKey&) const = default;
};

class PaintedLevelArt {
public:
    static constexpr int kTileTexels = 256;

    PaintedLevelArt(std::shared_ptr<const LevelArtScene> scene, float texelsPerUnit, int coarsest);

    const engine::Rect& bounds() const { return scene_->bounds(); }
    const LevelArtScene& scene() const { return *scene_; }
    const std::vector<SceneCat>& cats() const { return scene_->cats(); }
    // Texels per world unit of the finest level.
    float texelsPerUnit() const { return texelsPerUnit_; }
    int coarsest() const { return coarsest_; }
    float Density(int level) const;
    int Columns(int level) const;
    int Rows(int level) const;
    engine::Rect TileWorld(TileKey key) const;
    // The opaque picture of a tile, with the cats flagged in withCats (missing flags: shown).
    ArtImage PaintTile(TileKey key, const std::vector<bool>& withCats) const;

    // The coarsest level, every tile with every cat, painted at load.
    std::vector<ArtTile> overview;

    // The index of the cat painted nearest to a world position, within half its size, or -1.
    // Constant time: cats are indexed by a grid of cells as large as the largest cat.
    int CatNear(glm::vec2 position) const;

    // The art of the scene being shown. Installing art for a scene drops the art of any other
    // scene, so only one level's pictures are held at a time.
    static void Install(std::string sceneName, std::shared_ptr<PaintedLevelArt> art);
    static std::shared_ptr<PaintedLevelArt> For(const std::string& sceneName);
    static void ResetStatics();

private:
    std::shared_ptr<const LevelArtScene> scene_;
    float texelsPerUnit_;
    int coarsest_;
    float cell_ = 1;
    int gridColumns_ = 0;
    int gridRows_ = 0;
    // Per cell, the cats whose square touches it.
    std::vector<std::vector<int>> grid_;
};

}  // namespace catnook::frontend
