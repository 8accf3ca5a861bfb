/*
 * Runs the pooled effect of a find: both Animate and CompleteImmediately hide the bound point and
 * return the effect to the pool, the first after a delay, the second within the call.
 */
#include "game/Systems/FindSystem/FindedAnimation.h"

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/tween/Tween.h"
#include "game/Systems/FindSystem/FindPoint.h"

namespace catnook {

void FindedAnimation::Animate() {
    if (findPoint) findPoint->Hide(hideTime);
    for (auto* particles : playParticles)
        if (particles) particles->Play();
    engine::OwnedTweens(*this).DelayedCall(
        despawnTime, [this] { engine::Engine::Current().pool().Despawn(&gameObject()); }, true);
}

void FindedAnimation::CompleteImmediately() {
    // The fade is a tween owned by the point, so it does not depend on the effect, which is
    // despawned on the next line.
    if (findPoint) findPoint->Hide(0.01f);
    engine::Engine::Current().pool().Despawn(&gameObject());
}

void FindedAnimation::BuildPrefab(engine::GameObject& root) {
    auto& effect = root.AddComponent<FindedAnimation>();
    auto& burst = engine::GameObject::Create("Burst", &root).AddComponent<engine::ParticleSystem>();
    effect.playParticles.push_back(&burst);
}

}  // namespace catnook
