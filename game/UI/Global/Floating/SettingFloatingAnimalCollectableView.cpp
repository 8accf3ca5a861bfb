/*
 * Flies an animal's icon along a curve through a random middle point while its scale changes over
 * the same duration. SetUp chooses the picture and Animate then starts the flight, which ends with
 * a burst and the view's return to its pool. The caller gets no signal on landing.
 */
#include "game/UI/Global/Floating/SettingFloatingAnimalCollectableView.h"

#include <glm/geometric.hpp>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/ui/Image.h"
#include "extensions/Random.h"
#include "game/Systems/CollectionSystem/Data/CollectableData.h"
#include "game/UI/Global/Floating/FloatingBurst.h"

namespace catnook {

namespace {
// A point inside the unit sphere, drawn uniformly by rejection.
glm::vec3 InsideUnitSphere() {
    // The ball fills about 52% of the cube the points are drawn from, so a point takes roughly two
    // tries on average. Comparing the squared length with 1 saves a square root.
    for (;;) {
        const glm::vec3 p{extensions::Random::Range(-1.0f, 1.0f), extensions::Random::Range(-1.0f, 1.0f),
                          extensions::Random::Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
}  // namespace

void SettingFloatingAnimalCollectableView::SetUp(std::shared_ptr<CollectableData> data) {
    collectableData = std::move(data);
    // With null data the icon keeps the sprite it had, which in a pooled view may be from an
    // earlier flight.
    if (icon && collectableData) icon->sprite = collectableData->Icon();
}

void SettingFloatingAnimalCollectableView::Animate(glm::vec2 startPoint, glm::vec2 endPoint, float duration,
                                                   float startScale, float endScale, float bend) {
    auto* rect = gameObject().rectTransform();
    rect->anchoredPosition = startPoint;
    engine::Transform* scaled = content ? &content->transform() : &gameObject().transform();
    scaled->localScale = glm::vec3(startScale);
    // Dropping z flattens the ball onto the screen, so the offset is never longer than bend and
    // small offsets come up more often than in an evenly filled circle.
    const glm::vec3 offset = InsideUnitSphere() * bend;
    // From (100, 200) to (500, 1000) the middle is (300, 600); an offset of (50, -30) bends the
    // way through (350, 570).
    bendPoint = (startPoint + endPoint) * 0.5f + glm::vec2{offset.x, offset.y};

    engine::OwnedTweens(*this).FromTo([scaled](glm::vec3 s) { scaled->localScale = s; },
                                      glm::vec3(startScale), glm::vec3(endScale), duration);
    auto* object = &gameObject();
    engine::OwnedTweens(*this)
        .Path(
            [rect] {
                // The list below holds only the bend and the end, so the curve's start comes from
                // the position set above.
                return glm::vec3{rect->anchoredPosition, 0};
            },
            [rect](glm::vec3 p) {
                rect->anchoredPosition = {p.x, p.y};
            },
            std::vector<glm::vec3>{glm::vec3{bendPoint, 0}, glm::vec3{endPoint, 0}}, duration)
        ->OnComplete([this, object, rect] {
            // The burst takes its parent and place from the view, so it is spawned before the view
            // is despawned.
            FloatingBurst::SpawnAt(despawnParticlesPrefab, object->parent(), rect->anchoredPosition);
            engine::Engine::Current().pool().Despawn(object);
        });
}

void SettingFloatingAnimalCollectableView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<SettingFloatingAnimalCollectableView>();
    root.rectTransform()->sizeDelta = {460, 460};
    auto& content = engine::GameObject::CreateUI("content", &root);
    content.rectTransform()->Stretch();
    auto& image = content.AddComponent<engine::Image>();
    image.raycastTarget = false;
    view.content = &content;
    // The icon sits on the content object itself, so scaling the content scales the picture.
    view.icon = &image;
}

}  // namespace catnook
