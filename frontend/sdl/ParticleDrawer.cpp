/*
 * Turns newly counted plays of the scene's particle systems into bursts of sparks and draws the
 * living ones with a tinted dot texture. A burst stores only its origin, start time, seed and
 * spark count; each frame works out the sparks anew from these.
 */
#include "frontend/sdl/ParticleDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace catnook::frontend {

namespace {
constexpr float kLifetime = 0.7f;
constexpr float kGravity = 9.0f;  // world units per second squared
constexpr float kSparkSize = 0.45f;
// Warm sparks in the house's orange and gold.
constexpr SDL_Color kColours[] = {{246, 158, 71, 255}, {255, 214, 102, 255}, {255, 244, 214, 255}};
}  // namespace

void ParticleDrawer::Draw(SDL_Renderer* renderer, SDL_Texture* dot, const engine::Scene& scene,
                          const ToScreen& toScreen, int sparks) {
    const float now = engine::Time::time();
    std::unordered_map<const engine::ParticleSystem*, int> present;
    for (auto* root : scene.GetRootGameObjects())
        for (auto* system : root->GetComponentsInChildren<engine::ParticleSystem>()) {
            const int plays = system->playCount();
            auto seen = seenPlays_.find(system);
            // A system met for the first time is usually one spawned and played this frame.
            const int before = seen == seenPlays_.end() ? 0 : seen->second;
            // A count that went from 2 to 4 since the last frame adds two bursts; a count that
            // fell adds none.
            for (int i = before; i < plays; ++i)
                bursts_.push_back(
                    {glm::vec2{system->gameObject().transform().position()}, now, nextSeed_++, sparks});
            present[system] = plays;
        }
    // Forgetting systems that are gone keeps a reused address from counting as the old one.
    seenPlays_ = std::move(present);
    // Also drops bursts that start in the future, which happens when the clock is set back.
    std::erase_if(bursts_, [now](const Burst& b) { return now - b.start >= kLifetime || now < b.start; });
    // Comes after the counting, so plays made while there is no dot are not all drawn later at
    // once.
    if (!dot) return;

    for (const Burst& burst : bursts_) {
        const float t = now - burst.start;
        const float fade = 1 - t / kLifetime;
        // The same seed each frame gives a spark the same angle and speed, provided the random
        // draws keep their order.
        std::minstd_rand random(burst.seed);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int i = 0; i < burst.sparks; ++i) {
            // Each spark gets a random angle within its own slice: with 12 sparks, one in each 30
            // degrees.
            const float angle = 2 * std::numbers::pi_v<float> * (i + unit(random)) / burst.sparks;
            const float speed = 3.0f + 4.0f * unit(random);
            const glm::vec2 velocity{std::cos(angle) * speed, std::sin(angle) * speed + 2.0f};
            // Position follows directly from the age, whatever the frame rate; at 0.7 seconds
            // gravity has pulled a spark down by about 2.2 units.
            const glm::vec2 at = burst.origin + velocity * t - glm::vec2{0, 0.5f * kGravity * t * t};
            const SDL_FRect rect = toScreen(at, glm::vec2{kSparkSize * (0.5f + 0.5f * fade)});
            const SDL_Color& c = kColours[i % std::size(kColours)];
            SDL_SetTextureColorMod(dot, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(dot, static_cast<Uint8>(std::clamp(fade, 0.0f, 1.0f) * 255));
            SDL_RenderCopyF(renderer, dot, nullptr, &rect);
        }
    }
    // Colour and alpha stay set on the texture, so they are put back for its next use.
    SDL_SetTextureColorMod(dot, 255, 255, 255);
    SDL_SetTextureAlphaMod(dot, 255);
}

}  // namespace catnook::frontend
