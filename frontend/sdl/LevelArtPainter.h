#pragma once
// Prepares a level's art from its layout: its scene (the props and SVG drawings by layer, a
// garden of the theme's palette when the layout brings none, and the cats) and the coarsest
// level of detail, at densities that stay crisp at the closest zoom. Pure computation on cairo
// image surfaces, safe on a worker thread.

#include <memory>
#include <vector>

#include "frontend/sdl/PaintedLevelArt.h"
#include "game/Scenes/LevelLayout.h"

namespace catnook::frontend {

class LevelArtPainter {
public:
    // The tallest screen the art must stay crisp on (a 1440x3120 phone).
    static constexpr int kReferenceScreenHeight = 3120;
    // The coarsest level, painted whole at load, is the finest one within this many texels.
    static constexpr double kOverviewTexels = 2.5e6;

    // Texels per world unit of the finest level, so that the closest zoom gives at least one
    // texel per pixel.
    static float TexelsPerUnit(const LevelLayout& layout);
    static int CoarsestLevel(const engine::Rect& bounds, float texelsPerUnit);
    // The level's scene and its coarsest level of detail; null for empty bounds.
    static std::shared_ptr<PaintedLevelArt> Paint(const LevelLayout& layout);
    static std::shared_ptr<PaintedLevelArt> Paint(const LevelLayout& layout, float texelsPerUnit);

    // The props painted for a layout: its own, or the default garden around its cats.
    static std::vector<PropLayout> SceneryFor(const LevelLayout& layout);
};

}  // namespace catnook::frontend
