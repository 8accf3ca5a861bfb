/*
 * Flies a hint icon between two anchored positions while it shrinks to nothing, both over the same
 * time. The end of the movement, not of the shrinking, drives the finish: a burst, the return to
 * the pool, then the caller's callback. BuildPrefab makes the object that Animate expects, with
 * the icon on a child that is scaled apart from the moving root.
 */
#include "game/UI/Global/Floating/HintRewardFloatingView.h"

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/ui/Image.h"
#include "game/UI/Global/Floating/FloatingBurst.h"

namespace catnook {

void HintRewardFloatingView::Animate(glm::vec2 startPoint, glm::vec2 endPoint,
                                     std::function<void()> callback) {
    auto* rect = gameObject().rectTransform();
    rect->anchoredPosition = startPoint;
    engine::Transform* scaled = content ? &content->transform() : &gameObject().transform();
    // The previous flight of a pooled view left this scale at zero.
    scaled->localScale = glm::vec3(1);
    engine::OwnedTweens(*this)
        .FromTo([scaled](glm::vec3 s) { scaled->localScale = s; }, glm::vec3(1), glm::vec3(0), kFlightTime)
        ->SetEase(engine::Ease::InBack);
    auto* object = &gameObject();
    engine::OwnedTweens(*this)
        .FromTo([rect](glm::vec2 p) { rect->anchoredPosition = p; }, startPoint, endPoint, kFlightTime)
        ->SetEase(engine::Ease::InBack)
        .OnComplete([this, object, rect, callback = std::move(callback)] {
            // The burst needs the parent and the landing position, so both are read before the
            // view goes back to the pool.
            FloatingBurst::SpawnAt(despawnParticlesPrefab, object->parent(), rect->anchoredPosition);
            engine::Engine::Current().pool().Despawn(object);
            if (callback) callback();
        });
}

void HintRewardFloatingView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<HintRewardFloatingView>();
    root.rectTransform()->sizeDelta = {200, 200};
    auto& content = engine::GameObject::CreateUI("content", &root);
    content.rectTransform()->Stretch();
    auto& icon = content.AddComponent<engine::Image>();
    icon.sprite = "hint";
    // The icon must not catch taps meant for the UI it flies over.
    icon.raycastTarget = false;
    view.content = &content;
}

}  // namespace catnook
