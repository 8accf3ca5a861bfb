/*
 * Decides whether a tap lands on a find point and plays the point's disappearance. Hide gives the
 * sound and haptic pulse, drops the outline, then fades the material of maskRenderer and switches
 * the object off when the fade ends. That material is looked up on the first Hide and kept.
 * Without an audio manager from Construct, Hide still runs, only silently.
 */
#include "game/Systems/FindSystem/FindPoint.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/OwnedTweens.h"
#include "extensions/Extensions.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"

namespace catnook {

void FindPoint::Construct(AudioManager* audioManager) {
    this->audioManager = audioManager;
}

// Squared lengths are compared, which needs no square root: with radius 5, a tap 3 across and 4 up
// gives 9 + 16 = 25, which is not above 25 and hits.
bool FindPoint::Contains(glm::vec3 worldPosition) const {
    glm::vec3 centre = transform().position();
    centre.z = 0;
    worldPosition.z = 0;
    glm::vec3 d = centre - worldPosition;
    return glm::dot(d, d) <= radius * radius;
}

void FindPoint::ShowOutline() {
    if (outline) outline->SetActive(true);
    if (showParticle) showParticle->Play();
}

void FindPoint::HideOutline() {
    if (outline) outline->SetActive(false);
}

// An outline switched on under an inactive parent reads as not outlined, because activeInHierarchy
// counts the parents too.
bool FindPoint::IsOutlined() const {
    return outline && outline->activeInHierarchy();
}

void FindPoint::Hide(float hideTime) {
    if (audioManager)
        if (auto pick = extensions::Extensions::GetRandom(randomCollectAudio)) audioManager->PlayAudio(*pick);
    engine::Haptics::LightPulse();
    if (outline) outline->SetActive(false);

    if (!material && maskRenderer) material = &maskRenderer->material();
    engine::GameObject* self = &gameObject();
    if (!material) {
        engine::Log::Format(engine::LogLevel::Warning, "Find point '{}' has no drawing to fade",
                            self->name());
        self->SetActive(false);
        return;
    }
    engine::Material* faded = material;
    hideTween = engine::OwnedTweens(*this).To([faded] { return faded->GetColor(colorKey).a; },
                                              [faded](float a) {
                                                  // Read afresh at each step, so a tint changed during
                                                  // the fade is kept and only alpha is overwritten.
                                                  glm::vec4 c = faded->GetColor(colorKey);
                                                  c.a = a;
                                                  faded->SetColor(colorKey, c);
                                              },
                                              0.0f, hideTime);
    hideTween->OnComplete([self] { self->SetActive(false); });
}

}  // namespace catnook
