#pragma once
// A level's art painted offscreen as separate layers over its whole bounds, for measuring how
// findable its cats are. Every image is width x height texels, row 0 at the top of the bounds,
// texel (x, y) covering world point (bounds.x + (x + 0.5) / texelsPerUnit,
// bounds.y + bounds.height - (y + 0.5) / texelsPerUnit).

#include <cstdint>
#include <vector>

#include "engine/object/RectTransform.h"
#include "frontend/sdl/ArtImage.h"
#include "game/Scenes/LevelLayout.h"

namespace catnook::frontend {

struct LevelArtLayers {
    engine::Rect bounds;
    float texelsPerUnit = 0;
    int width = 0;
    int height = 0;
    // Opaque: the sky and every layer painted under the cats.
    ArtImage below;
    // The cats alone, in file order (a later cat over an earlier one), straight alpha.
    ArtImage cats;
    // Per texel, the index in the layout's cats of the topmost cat covering it at least half, or -1.
    std::vector<std::int32_t> catAt;
    // The front layer alone, straight alpha.
    ArtImage front;

    // Paints the layout's layers at a chosen (cheap) density; the scenery is what the game shows,
    // with every prop that answers a tap open.
    static LevelArtLayers Paint(const LevelLayout& layout, float texelsPerUnit);
};

}  // namespace catnook::frontend
