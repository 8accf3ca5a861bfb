/*
 * Plays a short burst of sparks and recycles its object. BuildPrefab assembles the sparks and the
 * canvas group, SpawnAt takes an instance from the pool, and Play starts the fade, the spread and
 * the timed return. Everything runs for the same duration, and Play resets what the last run
 * changed, because the object is reused.
 */
#include "game/UI/Global/Floating/FloatingBurst.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace catnook {

namespace {
constexpr int kSparks = 8;
constexpr glm::vec4 kGold{0.98f, 0.76f, 0.22f, 1};
}  // namespace

void FloatingBurst::Play(glm::vec2 at) {
    auto* rect = gameObject().rectTransform();
    // Anchored to the parent's bottom left corner, so the given point is measured from there.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = at;
    if (canvasGroup) {
        auto* group = canvasGroup;
        group->alpha = 1;
        engine::OwnedTweens(*this)
            .FromTo([group](float a) { group->alpha = a; }, 1.0f, 0.0f, duration)
            ->SetEase(engine::Ease::InQuad);
    }
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        auto* spark = sparks[i]->rectTransform();
        // Spaces the sparks evenly around a circle, 6.2831853 being a full turn in radians. With 8
        // sparks, index 2 gets a quarter turn and ends at about (0, 110) for the default spread.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(sparks.size());
        const glm::vec2 out = glm::vec2{std::cos(angle), std::sin(angle)} * spread;
        engine::OwnedTweens(*this)
            .FromTo([spark](glm::vec2 p) { spark->anchoredPosition = p; }, glm::vec2(0), out, duration)
            ->SetEase(engine::Ease::OutQuad);
    }
    auto* object = &gameObject();
    // The delay equals the length of the tweens, so the object returns to the pool once the sparks
    // have faded.
    engine::OwnedTweens(*this).DelayedCall(duration,
                                           [object] { engine::Engine::Current().pool().Despawn(object); });
}

void FloatingBurst::SpawnAt(const std::string& prefab, engine::GameObject* parent, glm::vec2 at) {
    if (prefab.empty()) return;
    auto* object =
        engine::Engine::Current().pool().Spawn(prefab, glm::vec3(0), glm::quat(1, 0, 0, 0), parent);
    if (auto* burst = object ? object->GetComponent<FloatingBurst>() : nullptr) burst->Play(at);
}

void FloatingBurst::BuildPrefab(engine::GameObject& root) {
    auto& burst = root.AddComponent<FloatingBurst>();
    root.rectTransform()->sizeDelta = {40, 40};
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // The burst is decoration, so neither the group nor its images may catch taps meant for the
    // interface beneath.
    group.blocksRaycasts = false;
    burst.canvasGroup = &group;
    for (int i = 0; i < kSparks; ++i) {
        auto& spark = engine::GameObject::CreateUI("spark", &root);
        // Sizes alternate: even sparks are 30 units wide, odd ones 22.
        spark.rectTransform()->sizeDelta = glm::vec2(i % 2 ? 22 : 30);
        auto& image = spark.AddComponent<engine::Image>();
        image.sprite = "circle";
        image.color = kGold;
        image.raycastTarget = false;
        burst.sparks.push_back(&spark);
    }
}

}  // namespace catnook
