/*
 * Cuts a level's scene into tiles whose density halves with each level, and paints a tile on
 * request through the scene. The constructor also enters the cats into a grid of cells, which lets
 * CatNear look at a single cell. A process-wide slot, guarded by a mutex, holds the art of one
 * named scene at a time.
 */
#include "frontend/sdl/PaintedLevelArt.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <mutex>

#include "engine/core/ProcessState.h"

namespace catnook::frontend {

namespace {
struct Statics {
    std::mutex mutex;
    std::string sceneName;
    std::shared_ptr<PaintedLevelArt> art;
};
Statics& statics() {
    static Statics s;
    return s;
}

// Rounds up so that a partly covered last texel is kept, and gives even a tiny extent one texel.
int Texels(float world, float density) {
    return std::max(1, static_cast<int>(std::ceil(world * density)));
}
}  // namespace

PaintedLevelArt::PaintedLevelArt(std::shared_ptr<const LevelArtScene> scene, float texelsPerUnit,
                                 int coarsest)
    : scene_(std::move(scene)), texelsPerUnit_(texelsPerUnit), coarsest_(std::max(0, coarsest)) {
    const engine::Rect& b = bounds();
    // With cells at least as large as the largest cat, a cat's square touches at most two cells
    // each way.
    for (const auto& cat : cats()) cell_ = std::max(cell_, cat.size);
    gridColumns_ = std::max(1, static_cast<int>(std::ceil(b.width / cell_)));
    gridRows_ = std::max(1, static_cast<int>(std::ceil(b.height / cell_)));
    grid_.resize(static_cast<std::size_t>(gridColumns_) * static_cast<std::size_t>(gridRows_));
    for (std::size_t i = 0; i < cats().size(); ++i) {
        const engine::Rect box = cats()[i].box();
        // Clamping puts a cat that sticks out of the bounds into the edge cells instead of outside
        // the grid.
        const int c0 = std::clamp(static_cast<int>(std::floor((box.x - b.x) / cell_)), 0, gridColumns_ - 1);
        const int c1 =
            std::clamp(static_cast<int>(std::floor((box.x + box.width - b.x) / cell_)), 0, gridColumns_ - 1);
        const int r0 = std::clamp(static_cast<int>(std::floor((box.y - b.y) / cell_)), 0, gridRows_ - 1);
        const int r1 =
            std::clamp(static_cast<int>(std::floor((box.y + box.height - b.y) / cell_)), 0, gridRows_ - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                grid_[static_cast<std::size_t>(r * gridColumns_ + c)].push_back(static_cast<int>(i));
    }
}

float PaintedLevelArt::Density(int level) const {
    return texelsPerUnit_ / static_cast<float>(1 << level);
}

int PaintedLevelArt::Columns(int level) const {
    // Rounded up: 10 units at density 100 are 1000 texels, which need 4 columns.
    return (Texels(bounds().width, Density(level)) + kTileTexels - 1) / kTileTexels;
}

int PaintedLevelArt::Rows(int level) const {
    return (Texels(bounds().height, Density(level)) + kTileTexels - 1) / kTileTexels;
}

engine::Rect PaintedLevelArt::TileWorld(TileKey key) const {
    const float d = Density(key.level);
    const engine::Rect& b = bounds();
    const int x = key.column * kTileTexels;
    const int y = key.row * kTileTexels;
    // The last column and row may be smaller: with 1000 texels, column 3 starts at 768 and is 232
    // wide.
    const int w = std::min(kTileTexels, Texels(b.width, d) - x);
    const int h = std::min(kTileTexels, Texels(b.height, d) - y);
    // Row 0 is at the top while y runs up, so the tile's lower edge is measured down from the top
    // of the bounds.
    return {b.x + static_cast<float>(x) / d, b.y + b.height - static_cast<float>(y + h) / d,
            static_cast<float>(w) / d, static_cast<float>(h) / d};
}

ArtImage PaintedLevelArt::PaintTile(TileKey key, const std::vector<bool>& withCats) const {
    const engine::Rect world = TileWorld(key);
    const float d = Density(key.level);
    // TileWorld divided whole texel counts by the density; rounding undoes the small float error
    // of multiplying back.
    return scene_->PaintFlat(world, static_cast<int>(std::lround(world.width * d)),
                             static_cast<int>(std::lround(world.height * d)), withCats);
}

int PaintedLevelArt::CatNear(glm::vec2 position) const {
    const engine::Rect& b = bounds();
    const int c = static_cast<int>(std::floor((position.x - b.x) / cell_));
    const int r = static_cast<int>(std::floor((position.y - b.y) / cell_));
    if (c < 0 || r < 0 || c >= gridColumns_ || r >= gridRows_) return -1;
    int best = -1;
    float bestDistance = 0;
    // One cell is enough, because a cat is listed in each cell its square touches. On equal
    // distances the lower index wins.
    for (int i : grid_[static_cast<std::size_t>(r * gridColumns_ + c)]) {
        const SceneCat& cat = cats()[static_cast<std::size_t>(i)];
        const float d = glm::distance(cat.position, position);
        if (d <= cat.size / 2 && (best < 0 || d < bestDistance)) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void PaintedLevelArt::Install(std::string sceneName, std::shared_ptr<PaintedLevelArt> art) {
    std::lock_guard lock(statics().mutex);
    statics().sceneName = std::move(sceneName);
    statics().art = std::move(art);
}

std::shared_ptr<PaintedLevelArt> PaintedLevelArt::For(const std::string& sceneName) {
    std::lock_guard lock(statics().mutex);
    // Returns a shared pointer, so a caller's art stays alive even if another scene is installed
    // meanwhile.
    return statics().sceneName == sceneName ? statics().art : nullptr;
}

void PaintedLevelArt::ResetStatics() {
    Install({}, nullptr);
}

namespace {
// Registers during static initialisation, through a constant that exists only for this effect.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Frontend, &PaintedLevelArt::ResetStatics);
}  // namespace

}  // namespace catnook::frontend
