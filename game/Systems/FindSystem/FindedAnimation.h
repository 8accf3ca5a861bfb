#pragma once
// The pooled effect that plays where a cat was found: it fades the point out, plays its bursts
// and goes back to the pool after despawnTime seconds of real time.

#include <vector>

#include "engine/object/Component.h"

namespace engine {
class ParticleSystem;
}

namespace catnook {

class FindPoint;

class FindedAnimation : public engine::Component {
public:
    static constexpr const char* kPrefabName = "FindedAnimation";

    float despawnTime = 10;
    float hideTime = 0.5f;
    std::vector<engine::ParticleSystem*> playParticles;
    FindPoint* findPoint = nullptr;

    // Not an injection method: the find manager hands over the point after spawning the effect.
    void Construct(FindPoint* point) { findPoint = point; }
    void Animate();
    // Restoring a found point: hidden at once, the effect back in the pool at once.
    void CompleteImmediately();

    // Builds the effect's prefab (the effect and its burst) under root.
    static void BuildPrefab(engine::GameObject& root);
};

}  // namespace catnook
