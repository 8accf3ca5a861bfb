/*
 * Plays a warning as one sequence: it pops up from nothing, holds, then drifts upwards while
 * fading, and goes back to its pool. SetUp must run before Animate, since it finds the canvas
 * group used for the fade; without a group the warning still moves but does not fade. BuildPrefab
 * gives the root its panel, group and label.
 */
#include "game/UI/Global/Floating/WarningFloatingView.h"

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
// In seconds; a warning lasts 0.2 + 0.5 + 1.0 = 1.7 in all.
constexpr float kPopTime = 0.2f;
constexpr float kHoldTime = 0.5f;
constexpr float kDriftTime = 1.0f;
}  // namespace

void WarningFloatingView::SetUp(const std::string& text) {
    warningTextValue = text;
    // BuildPrefab adds the group but does not store it in the view, so it is looked up here on
    // each use.
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (warningText) warningText->text = text;
}

void WarningFloatingView::Animate(glm::vec3 startPoint) {
    auto* rect = gameObject().rectTransform();
    auto& transform = gameObject().transform();
    rect->anchoredPosition = {startPoint.x, startPoint.y};
    // The pop reads its starting scale from the transform, so this zero is what it grows from.
    transform.localScale = glm::vec3(0);
    if (canvasGroup) canvasGroup->alpha = 1;
    auto* group = canvasGroup;
    auto sequence = engine::OwnedTweens(*this).Sequence();
    auto pop = engine::OwnedTweens(*this).To([&transform] { return transform.localScale; },
                                             [&transform](glm::vec3 s) { transform.localScale = s; },
                                             glm::vec3(1), kPopTime);
    // OutBack grows slightly past full size and then settles.
    pop->SetEase(engine::Ease::OutBack);
    sequence->Append(pop);
    sequence->AppendInterval(kHoldTime);
    const glm::vec2 start{startPoint.x, startPoint.y};
    sequence->Append(engine::OwnedTweens(*this).FromTo([rect](glm::vec2 p) { rect->anchoredPosition = p; },
                                                       start, start + glm::vec2{0, kDrift}, kDriftTime));
    // Join runs the fade alongside the drift appended just before it, from 0.7 to 1.7 seconds, so
    // it has to follow that Append directly.
    if (group)
        sequence->Join(engine::OwnedTweens(*this).FromTo([group](float a) { group->alpha = a; }, 1.0f, 0.0f,
                                                         kDriftTime));
    auto* object = &gameObject();
    sequence->AppendCallback([group, object] {
        // A pooled warning starts its next use fully visible.
        if (group) group->alpha = 1;
        // The view goes back last, once the group's alpha is restored.
        engine::Engine::Current().pool().Despawn(object);
    });
    sequence->SetTarget(this);
}

void WarningFloatingView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<WarningFloatingView>();
    // Taps pass through the warning to whatever lies below.
    root.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    // FloatingUI::WarningPoint looks for room using the same constant, so the size must be changed
    // there and not here.
    root.rectTransform()->sizeDelta = kSize;
    auto& panel = root.AddComponent<engine::Image>();
    panel.sprite = "panel";
    const auto& palette = kit::Theme::Current().palette();
    panel.color = palette.cocoa;
    panel.color.a = 0.94f;
    panel.raycastTarget = false;
    auto& textObject = engine::GameObject::CreateUI("warningText", &root);
    textObject.rectTransform()->Stretch();
    // On stretched anchors this is relative to the parent: the text gets 900 - 60 = 840 by 150 -
    // 30 = 120 units.
    textObject.rectTransform()->sizeDelta = {-60, -30};
    auto& label = textObject.AddComponent<engine::Label>();
    label.color = palette.cream;
    label.fontSize = kit::Theme::Current().fonts().label;
    label.shrinkToFit = true;
    label.minFontSize = 28;
    label.raycastTarget = false;
    view.warningText = &label;
}

}  // namespace catnook
