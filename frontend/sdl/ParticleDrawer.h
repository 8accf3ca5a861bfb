#pragma once
// Draws the particle bursts the engine only counts: each new play of a ParticleSystem in the
// level starts a burst of warm sparks at its position that fly out, fall and fade.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class Camera;
class ParticleSystem;
class Scene;
}  // namespace engine

namespace catnook::frontend {

class ParticleDrawer {
public:
    // toScreen maps a world rectangle (centre, size) to renderer pixels.
    using ToScreen = std::function<SDL_FRect(glm::vec2 center, glm::vec2 size)>;

    // Starts bursts for the plays since the last frame and draws those still running.
    void Draw(SDL_Renderer* renderer, SDL_Texture* dot, const engine::Scene& scene, const ToScreen& toScreen);
    // Bursts are flying.
    bool busy() const { return !bursts_.empty(); }

private:
    struct Burst {
        glm::vec2 origin;
        float start = 0;
        std::uint32_t seed = 0;
    };
    std::unordered_map<const engine::ParticleSystem*, int> seenPlays_;
    std::vector<Burst> bursts_;
    std::uint32_t nextSeed_ = 1;
};

}  // namespace catnook::frontend
