#pragma once
// Unfound cats blink now and then: closed eyelids drawn over the painted cat, one cached texture
// per cat at about its size on screen, so a blink never repaints a tile. A cat whose head the
// front scenery overlaps never blinks: its lids would show on the prop in front of it.

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "frontend/sdl/CatSprites.h"

namespace catnook::frontend {

class CatBlinks {
public:
    // The art name of the markers the game shows on a cat while it blinks.
    static constexpr const char* kMarkerArt = "twitch";

    explicit CatBlinks(SDL_Renderer* renderer);

    // Forgets the textures of the level shown before.
    void Use(const std::shared_ptr<PaintedLevelArt>& art) { lids_.Use(art); }
    // Draws a blink on the cat nearest each marker position; toScreen maps a world box to pixels.
    void Draw(const std::vector<glm::vec2>& markers,
              const std::function<SDL_FRect(glm::vec2 center, glm::vec2 size)>& toScreen);

private:
    SDL_Renderer* renderer_;
    CatSprites lids_;
};

}  // namespace catnook::frontend
