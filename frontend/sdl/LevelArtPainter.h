#pragma once
// Paints a level's art from its layout: the scenery props by layer (a garden of the theme's
// palette when the layout brings none) and the cats, at a resolution that stays crisp at the
// closest zoom. Pure computation on cairo image surfaces, safe on a worker thread.

#include <memory>
#include <vector>

#include "frontend/sdl/PaintedLevelArt.h"
#include "game/Scenes/LevelLayout.h"

namespace catnook::frontend {

class LevelArtPainter {
public:
    static constexpr int kTileTexels = 512;
    // Front scenery is sparse: small tiles leave more of its empty space out, and every texel
    // kept is blended on every frame.
    static constexpr int kFrontTileTexels = 128;
    // The screen height the art must stay crisp on.
    static constexpr int kReferenceScreenHeight = 1920;

    // Texels per world unit so that the closest zoom gives at least one texel per pixel.
    static float TexelsPerUnit(const LevelLayout& layout);
    static std::shared_ptr<PaintedLevelArt> Paint(const LevelLayout& layout);
    static std::shared_ptr<PaintedLevelArt> Paint(const LevelLayout& layout, float texelsPerUnit);

    // The props painted for a layout: its own, or the default garden around its cats.
    static std::vector<PropLayout> SceneryFor(const LevelLayout& layout);
};

}  // namespace catnook::frontend
